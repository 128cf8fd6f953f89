#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/render/Texture.h"

namespace velmora::inline engine {

/// One resolution of a sprite: where it lies on which page.
struct SpriteLevel {
    AssetRef<Texture> page;
    /// `min` belongs to the lower left corner of the sprite's quad, and `max` to the upper right.
    Box uv;
    float pixelsPerUnit = 0;
};

/// The widths of the edges that keep their size when a nine-slice picture is stretched.
struct SpriteBorder {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;
};

/// A drawing, or one layer of one. Its lengths are in world units from its pivot.
class Sprite final : public Asset {
public:
    /// How many of the interface's reference pixels, or of a whole texture's pixels, make a unit.
    static constexpr float PIXELS_PER_UNIT = 100;

    /// An entry of a baked sheet.
    explicit Sprite(const DataNode& baked);
    explicit Sprite(const AssetRef<Texture>& whole);

    /// The whole texture, with the pivot in its middle.
    static AssetRef<Sprite> From(const AssetRef<Texture>& texture) { return std::make_shared<Sprite>(texture); }

    /// The picture's nominal extent, by which it is laid out.
    const Box& Frame() const { return _frame; }
    /// The area that is really drawn.
    const Box& Quad() const { return _quad; }
    const SpriteBorder& Border() const { return _border; }
    /// The closed outlines by which it is clicked.
    const std::vector<std::vector<Vec2>>& Outlines() const { return _outlines; }
    /// The colour that a white layer has in its drawing; white for any other sprite.
    const Colour& DefaultTint() const { return _defaultTint; }
    /// That colour's name in the palette, or nothing.
    const std::string& DefaultTintName() const { return _defaultTintName; }

    /// The smallest level that is still sharp at that scale.
    const SpriteLevel& LevelFor(float pixelsPerUnit) const;
    /// The finest level, cut out of its page. This is slow: it decodes the page.
    Pixels ReadPixels() const;

private:
    Box _quad;
    /// From the finest to the coarsest.
    std::vector<SpriteLevel> _levels;
    Box _frame;
    SpriteBorder _border;
    std::vector<std::vector<Vec2>> _outlines;
    Colour _defaultTint;
    std::string _defaultTintName;
};

}  // namespace velmora::inline engine
