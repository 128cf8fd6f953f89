#pragma once

#include "engine/gui/graphics/Graphic.h"
#include "engine/gui/graphics/Style.h"
#include "engine/render/Sprite.h"

namespace velmora::inline engine {

enum class EEdge { Left, Right, Bottom, Top };

/// Fills its rectangle with a sprite, or with a flat colour if it has none. A sprite with a border is nine-sliced. With
/// a style, it shows the state of the nearest control in or above its object.
class Image final : public Graphic {
public:
    static void Describe(Fields<Image>& fields);

    Image() { SetTakesPointer(true); }

    /// Its own, which goes before its style's.
    const AssetRef<Sprite>& CurrentSprite() const { return _sprite; }
    void SetSprite(const AssetRef<Sprite>& sprite);
    /// Shows a whole picture made while running.
    void SetTexture(const AssetRef<Texture>& texture);

    const AssetRef<Style>& CurrentStyle() const { return _style; }
    void SetStyle(const AssetRef<Style>& style) { _style = style; }

    /// Fits the sprite into the rectangle without distorting it.
    void SetKeepsAspect(bool keepsAspect) { _keepsAspect = keepsAspect; }

    /// How much of it is shown, from 0 to 1.
    float Fill() const { return _fill; }
    void SetFill(float fill) { _fill = Clamp01(fill); }

    /// The sprite's size in canvas units.
    Vec2 NativeSize() const;
    void SetNativeSize() { Area().SetSize(NativeSize()); }

    float PreferredWidth() const override { return NativeSize().x; }
    float PreferredHeight() const override { return NativeSize().y; }
    const Look* LookFor(const Control* control) const override;
    void Draw(DrawList& list, const Brush& brush) override;

private:
    const Sprite* SpriteIn(const Look* look) const;
    Box FilledPart(const Box& area) const;
    Vec2 ScrollOffset() const;

    AssetRef<Sprite> _sprite;
    AssetRef<Style> _style;
    bool _keepsAspect = false;
    float _borderScale = 1;
    float _fill = 1;
    EEdge _fillsFrom = EEdge::Left;
    /// The size of one tile, if the sprite repeats.
    Vec2 _tile;
    /// How fast the tiles drift, in canvas units a second.
    Vec2 _scroll;
};

}  // namespace velmora::inline engine
