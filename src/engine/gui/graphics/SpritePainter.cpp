/*
 * Turns areas of an object into textured or flat quads on the draw list. `Tile` repeats `Stretch`,
 * and `Slice` falls back to it when there are no borders; sprite pieces end in `DrawPart`, which
 * cuts them to the window. Source boxes are in the sprite's units and target areas in the
 * object's, with `Carry` mapping between them.
 */
#include "engine/gui/graphics/SpritePainter.h"

#include <array>

#include "engine/render/DrawList.h"

namespace velmora::inline engine {
namespace {

/// Where a point of one box lies in another.
Vec2 Carry(Vec2 point, const Box& from, const Box& to) {
    // From a span of 0 to 10 into one of 100 to 300, the point 4 lands on 180. `from` must have a
    // size on both axes.
    return to.min + (point - from.min) / from.Size() * to.Size();
}

Box Carry(const Box& part, const Box& from, const Box& to) {
    return {Carry(part.min, from, to), Carry(part.max, from, to)};
}

// The scale from sprite units to the object's is worked into the transform, so the level is chosen
// for the whole way to the screen.
const SpriteLevel& LevelAt(const SpritePainter& painter, Vec2 scale) {
    return painter.list.LevelFor(*painter.sprite, painter.toScreen * Affine::From({}, 0, scale));
}

void DrawPart(const SpritePainter& painter, const SpriteLevel& level, const Box& source, const Box& area) {
    if (source.IsEmpty() || area.IsEmpty()) return;
    // The page holds only the quad, which is the frame without its clear edges.
    const Box quad = Carry(painter.sprite->Quad(), source, area);
    // For a slice, the carried quad reaches past its cell and must be cut to it. The texture box
    // is then taken from the same share of the quad, so cutting does not distort the picture.
    const Box drawn = quad.ClippedTo(area).ClippedTo(painter.window);
    if (drawn.IsEmpty()) return;
    painter.list.AddQuad(level.page.Get(), drawn, Carry(drawn, quad, level.uv), painter.toScreen, painter.colour);
}

}  // namespace

void SpritePainter::Stretch(const Box& area) const {
    if (sprite) return DrawPart(*this, LevelAt(*this, area.Size() / sprite->Frame().Size()), sprite->Frame(), area);
    const Box drawn = area.ClippedTo(window);
    if (!drawn.IsEmpty()) list.AddQuad(nullptr, drawn, {}, toScreen, colour);
}

void SpritePainter::Slice(const Box& area, float borderScale) const {
    const SpriteBorder border = sprite ? sprite->Border() : SpriteBorder{};
    const Vec2 low(border.left, border.bottom);
    const Vec2 high(border.right, border.top);
    // Also takes the case of no sprite, so the code below can rely on one.
    if (low + high == Vec2()) return Stretch(area);

    // Both axes shrink alike, so that round corners stay round.
    for (int axis = 0; axis < 2; ++axis) {
        const float borders = low[axis] + high[axis];
        // Borders of 20 and 20 at scale 2 need 80; in a width of 60 the scale drops to 1.5 and
        // each takes 30. The second axis can only lower it further.
        if (borders * borderScale > area.Size()[axis]) borderScale = area.Size()[axis] / borders;
    }
    const Box& frame = sprite->Frame();
    // Borders that meet leave a hair between them to stretch.
    const Vec2 middleEnd = glm::max(frame.max - high, frame.min + low + 1e-3f);
    const std::array from{frame.min, frame.min + low, middleEnd, frame.max};
    const std::array to{area.min, area.min + low * borderScale, area.max - high * borderScale, area.max};
    const auto cell = [](const std::array<Vec2, 4>& lines, int column, int row) {
        return Box{{lines[column].x, lines[row].y}, {lines[column + 1].x, lines[row + 1].y}};
    };
    // One level serves all nine cells, so neighbours match in sharpness where they meet.
    const SpriteLevel& level = LevelAt(*this, Vec2(borderScale));
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column)
            DrawPart(*this, level, cell(from, column, row), cell(to, column, row));
    }
}

void SpritePainter::Tile(const Box& area, Vec2 tileSize, Vec2 offset) const {
    // Starts at most one tile before the area, so no gap opens at the lower left. With a tile of
    // 64, an offset of 44 and a width of 200, tiles run from -20 and four are needed. What sticks
    // out is cut by the window.
    const Vec2 first = area.min + glm::mod(offset, tileSize) - tileSize;
    const Vec2i count = glm::ceil((area.max - first) / tileSize);
    for (int row = 0; row < count.y; ++row) {
        for (int column = 0; column < count.x; ++column) {
            const Vec2 corner = first + tileSize * Vec2(column, row);
            Stretch({corner, corner + tileSize});
        }
    }
}

}  // namespace velmora::inline engine
