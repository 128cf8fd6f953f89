#pragma once

#include <span>
#include <vector>

#include "engine/render/DrawList.h"

namespace velmora::inline engine {

/// A place on a line, and the unit vector across the line there.
struct LinePoint {
    Vec2 position;
    Vec2 normal;
};

/// The unit vector to the left of a direction, which must have a length.
inline Vec2 NormalTo(Vec2 direction) {
    return glm::normalize(Vec2(-direction.y, direction.x));
}

/// The width of a pixel at that scale, in coarse steps, so that lines are not rebuilt on every frame of a zoom.
float SteppedPixelWidth(float pixelsPerUnit);

/// Triangles that are worked out once and drawn on many frames.
struct Mesh {
    void Clear();
    int NextIndex() const { return static_cast<int>(vertices.size()); }

    /// Fills an outline that can be seen whole from its centre.
    void AddFan(Vec2 centre, std::span<const Vec2> outline, Rgba colour);
    /// Fills any outline that does not cross itself.
    void AddPolygon(std::span<const Vec2> outline, Rgba colour, Vec2 uv);
    /// A line whose edges fade over one pixel, since the renderer smooths no triangle's edge.
    void AddLine(std::span<const LinePoint> points, float width, float pixelWidth, const Colour& colour);
    /// Turns the vertices from `first` on, taken in rows of that length, into a band of quads.
    void JoinRows(int first, int rowLength);

    std::vector<Vertex> vertices;
    std::vector<int> indices;
};

/// The sign tells on which side of the line from `a` to `b` the point lies: positive on the left.
inline float SideOf(Vec2 a, Vec2 b, Vec2 point) {
    return (b.x - a.x) * (point.y - a.y) - (b.y - a.y) * (point.x - a.x);
}

bool IsClockwise(std::span<const Vec2> outline);

}  // namespace velmora::inline engine
