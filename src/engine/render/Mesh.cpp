#include "engine/render/Mesh.h"

#include <numeric>

namespace velmora::inline engine {
namespace {

constexpr float STEPS_PER_OCTAVE = 3;

/// Whether the corner of an anticlockwise outline can be cut off without crossing it.
bool IsEar(std::span<const Vec2> outline, Vec2 a, Vec2 b, Vec2 c) {
    return SideOf(a, b, c) >= 0 && std::ranges::none_of(outline, [&](Vec2 point) {
               return SideOf(a, b, point) > 0 && SideOf(b, c, point) > 0 && SideOf(c, a, point) >= 0 && point != a &&
                      point != c;
           });
}

}  // namespace

float SteppedPixelWidth(float pixelsPerUnit) {
    return std::exp2(-std::round(std::log2(pixelsPerUnit) * STEPS_PER_OCTAVE) / STEPS_PER_OCTAVE);
}

bool IsClockwise(std::span<const Vec2> outline) {
    float area = 0;
    for (std::size_t index = 2; index < outline.size(); ++index)
        area += SideOf(outline[0], outline[index - 1], outline[index]);
    return area < 0;
}

void Mesh::Clear() {
    vertices.clear();
    indices.clear();
}

void Mesh::AddFan(Vec2 centre, std::span<const Vec2> outline, Rgba colour) {
    const int first = NextIndex();
    const int count = static_cast<int>(outline.size());
    vertices.push_back({centre, colour});
    for (int index = 0; index < count; ++index) {
        vertices.push_back({outline[index], colour});
        indices.insert(indices.end(), {first, first + 1 + index, first + 1 + (index + 1) % count});
    }
}

void Mesh::AddPolygon(std::span<const Vec2> outline, Rgba colour, Vec2 uv) {
    const int first = NextIndex();
    for (const Vec2& point : outline) vertices.push_back({point, colour, uv});
    std::vector<int> left(outline.size());
    std::iota(left.begin(), left.end(), 0);
    if (IsClockwise(outline)) std::ranges::reverse(left);

    // An outline that crosses itself runs out of ears, and stays partly unfilled.
    for (std::size_t tried = 0; left.size() >= 3 && tried < left.size();) {
        ++tried;
        std::ranges::rotate(left, left.begin() + 1);
        if (!IsEar(outline, outline[left[0]], outline[left[1]], outline[left[2]])) continue;
        indices.insert(indices.end(), {first + left[0], first + left[1], first + left[2]});
        left.erase(left.begin() + 1);
        tried = 0;
    }
}

void Mesh::AddLine(std::span<const LinePoint> points, float width, float pixelWidth, const Colour& colour) {
    // A line that is thinner than a pixel gets fainter instead, and so does not flicker.
    const Rgba solid = Rgba::From(colour.WithAlpha(colour.a * std::min(width / pixelWidth, 1.0f)));
    const Rgba clear = Rgba::From(colour.WithAlpha(0));
    const float inner = std::max(width - pixelWidth, 0.0f) / 2;
    const float outer = inner + pixelWidth;
    const bool hasCore = inner > 0;

    const int first = NextIndex();
    for (const auto& [position, normal] : points) {
        vertices.push_back({position - normal * outer, clear});
        vertices.push_back({position - normal * inner, solid});
        if (hasCore) vertices.push_back({position + normal * inner, solid});
        vertices.push_back({position + normal * outer, clear});
    }
    JoinRows(first, hasCore ? 4 : 3);
}

void Mesh::JoinRows(int first, int rowLength) {
    for (int row = first; row + rowLength < NextIndex(); row += rowLength) {
        for (int corner = row; corner < row + rowLength - 1; ++corner) {
            const int opposite = corner + rowLength + 1;
            indices.insert(indices.end(), {corner, corner + 1, opposite, corner, opposite, opposite - 1});
        }
    }
}

}  // namespace velmora::inline engine
