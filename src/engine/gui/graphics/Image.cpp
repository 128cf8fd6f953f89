/*
 * Draws a sprite or flat colour in the object's rectangle, sliced or tiled, with an optional
 * overlay from its style. `Draw` picks the sprite, fits the area, and hands a `SpritePainter` the
 * filled part as its window, so that filling cuts the picture and does not squeeze it. The same
 * choice of sprite gives the preferred size for layout.
 */
#include "engine/gui/graphics/Image.h"

#include "engine/gui/controls/Control.h"
#include "engine/gui/graphics/SpritePainter.h"

namespace velmora::inline engine {
namespace {

// The smaller scale wins: a 50 by 50 shape in a 200 by 100 area has scales 4 and 2, and becomes
// 100 by 100 in the middle.
Box FitInto(const Box& area, Vec2 shape) {
    const Vec2 scale = area.Size() / shape;
    return Box::Around(area.Centre(), shape * std::min(scale.x, scale.y));
}

}  // namespace

void Image::Describe(Fields<Image>& fields) {
    fields.Inherit<Graphic>()
        .Add("sprite", &Image::_sprite)
        .Add("texture", &Image::SetTexture)
        .Add("style", &Image::_style)
        .Add("keepAspect", &Image::_keepsAspect)
        .Add("borderScale", &Image::_borderScale)
        .Add("fill", &Image::SetFill)
        .Add("fillsFrom", &Image::_fillsFrom)
        .Add("tile", &Image::_tile)
        .Add("scroll", &Image::_scroll)
        .Operation("SetSprite", &Image::SetSprite)
        .Operation("SetStyle", &Image::SetStyle)
        .Operation("SetFill", &Image::SetFill);
}

void Image::SetSprite(const AssetRef<Sprite>& sprite) {
    // The preferred size follows the sprite, so only a different one asks for a new layout.
    if (std::exchange(_sprite, sprite) != sprite) InvalidateLayout();
}

void Image::SetTexture(const AssetRef<Texture>& texture) {
    SetSprite(texture ? Sprite::From(texture) : nullptr);
}

Vec2 Image::NativeSize() const {
    // Without a control this is the normal look, so the preferred size does not change as the
    // pointer hovers or presses.
    const Sprite* const sprite = SpriteIn(LookFor(nullptr));
    return sprite ? sprite->Frame().Size() * Sprite::PIXELS_PER_UNIT : Vec2();
}

const Look* Image::LookFor(const Control* control) const {
    if (!_style) return nullptr;
    if (!control) return &_style->In(EControlState::Normal);
    return &(control->ShowsAsOn() ? _style->WhenOn() : *_style).In(control->State());
}

void Image::Draw(DrawList& list, const Brush& brush) {
    const Sprite* const sprite = SpriteIn(brush.look);
    const Box bounds = Area().Bounds();
    const Box area = sprite && _keepsAspect ? FitInto(bounds, sprite->Frame().Size()) : bounds;
    const float borderScale = _borderScale * Sprite::PIXELS_PER_UNIT;

    // A clear graphic skips only its sprite; the overlay below has its own colour and may still
    // show.
    if (brush.colour.a > 0) {
        const SpritePainter painter{list, sprite, brush.toScreen, brush.colour, FilledPart(area)};
        // A tile under one unit on either axis means no tiling. This also keeps `ScrollOffset` and
        // `Tile` from dividing by zero.
        const bool isTiled = _tile.x >= 1 && _tile.y >= 1;
        isTiled ? painter.Tile(area, _tile, ScrollOffset()) : painter.Slice(area, borderScale);
    }

    const Look* const look = brush.look;
    if (!look || !look->overlay) return;
    const Box outer = area.Grown(look->overlayOutset);
    // Takes the opacity but not the tint: an overlay alpha of 0.8 at opacity 0.5 is drawn at 0.4.
    // Its window is its whole area, so the fill does not cut it.
    const Colour colour = look->overlayColour.WithAlpha(look->overlayColour.a * brush.opacity);
    SpritePainter{list, look->overlay.Get(), brush.toScreen, colour, outer}.Slice(outer, borderScale);
}

const Sprite* Image::SpriteIn(const Look* look) const {
    return _sprite || !look ? _sprite.Get() : look->sprite.Get();
}

// The named edge is the one that stays. At a fill of 0.25 from the left, a width of 200 loses 150
// on the right.
Box Image::FilledPart(const Box& area) const {
    const Vec2 empty = area.Size() * (1 - _fill);
    Box part = area;
    switch (_fillsFrom) {
        case EEdge::Left: part.max.x -= empty.x; break;
        case EEdge::Right: part.min.x += empty.x; break;
        case EEdge::Bottom: part.max.y -= empty.y; break;
        case EEdge::Top: part.min.y += empty.y; break;
    }
    return part;
}

// Wrapped to less than one tile: 30 units a second for 10 seconds is 300, which over a tile of 64
// leaves 44. A negative speed wraps to a positive offset too.
Vec2 Image::ScrollOffset() const {
    // In doubles, or the drift would begin to stutter after some hours.
    return Vec2(glm::mod(glm::dvec2(_scroll) * Time::UnscaledNow(), glm::dvec2(_tile)));
}

}  // namespace velmora::inline engine
