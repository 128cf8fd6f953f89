/*
 * Draws a sprite repeated across a rectangle, and animates that strip through the phases of
 * WindUpAndDown. Each step moves the strip's UVOffset on and sets its UVScale and opacity for
 * TextureStrip::Draw to use. ScrollThroughTexture enables the strip at the start of a run, and
 * disables it on completion or interruption.
 */
#include "ui/decorations/ScrollThroughTexture.h"

#include "engine/render/DrawList.h"
#include "engine/render/Sprite.h"

namespace velmora {

void TextureStrip::Describe(Fields<TextureStrip>& fields) {
    fields.Inherit<Graphic>().Add("sprite", &TextureStrip::_sprite);
}

void TextureStrip::Draw(DrawList& list, const Brush& brush) {
    if (!_sprite || UVScale <= 0) return;
    const Box area = Area().Bounds();
    const Vec2 tile{area.Size().x / UVScale, area.Size().y};
    const Vec2 scale = tile / _sprite->Frame().Size();
    // With a width of 300, a UVScale of 1.5 and a UVOffset of 0.25, a tile is 200 wide and copies
    // start at -50 and 150. The fraction stays between 0 and 1 for negative offsets too.
    const float first = -glm::fract(UVOffset);
    // Cuts off what the outer copies show beyond the rectangle; the brush's own clip is put back
    // afterwards.
    list.SetClip(brush.clip.ClippedTo(brush.toScreen.Enclose(area)));
    for (int index = 0; first + static_cast<float>(index) < UVScale; ++index) {
        const Vec2 corner = area.min + Vec2((first + static_cast<float>(index)) * tile.x, 0);
        list.AddSprite(*_sprite, brush.toScreen * Affine::From(corner - _sprite->Frame().min * scale, 0, scale),
                       brush.colour);
    }
    list.SetClip(brush.clip);
}

void ScrollThroughTexture::Describe(Fields<ScrollThroughTexture>& fields) {
    using Self = ScrollThroughTexture;
    fields.Inherit<WindUpAndDown>()
        .Add("_scaleData", &Self::_scaleData)
        .Add("_alphaData", &Self::_alphaData)
        .Add("_speedData", &Self::_speedData)
        .Add("InvertDirection", &Self::InvertDirection);
}

void ScrollThroughTexture::OnCreate() {
    _renderer = RequireComponent<TextureStrip>();
    _renderer->SetEnabled(false);
}

void ScrollThroughTexture::OnProcessStart() {
    // Set before enabling, so that the opacity of an interrupted run does not show.
    _renderer->SetAlpha(_alphaData.StartingValue);
    _renderer->SetEnabled(true);
}

void ScrollThroughTexture::Apply() {
    _renderer->UVOffset += ValueNow(_speedData) * (InvertDirection ? -Time::PHYSICS_STEP : Time::PHYSICS_STEP);
    _renderer->UVScale = ValueNow(_scaleData);
    _renderer->SetAlpha(ValueNow(_alphaData));
}

}  // namespace velmora
