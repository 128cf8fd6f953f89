#pragma once

#include "engine/base/Colour.h"
#include "engine/base/Math.h"

namespace velmora::inline engine {

class DrawList;
class Sprite;

/// Draws a sprite, or parts of it, stretched over areas of an object. Without a sprite the areas are a flat colour.
struct SpritePainter {
    /// The whole frame.
    void Stretch(const Box& area) const;
    /// Keeps the borders at that many units to the sprite's unit, or smaller where they would not fit.
    void Slice(const Box& area, float borderScale) const;
    /// Repeats the frame from that far beyond the area's lower left.
    void Tile(const Box& area, Vec2 tileSize, Vec2 offset) const;

    DrawList& list;
    const Sprite* sprite;
    Affine toScreen;
    Colour colour;
    /// Nothing is drawn outside it.
    Box window;
};

}  // namespace velmora::inline engine
