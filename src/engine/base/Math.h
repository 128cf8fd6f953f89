#pragma once

#include <algorithm>
#include <cmath>

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace velmora::inline engine {

using Vec2 = glm::vec2;
using Vec2i = glm::ivec2;
using Vec3 = glm::vec3;

/// An axis-aligned rectangle, with y up.
struct Box {
    Vec2 min;
    Vec2 max;

    static Box Around(Vec2 centre, Vec2 size) { return {centre - size * 0.5f, centre + size * 0.5f}; }
    static Box Between(Vec2 a, Vec2 b) { return {glm::min(a, b), glm::max(a, b)}; }

    Vec2 Size() const { return max - min; }
    Vec2 Centre() const { return (min + max) * 0.5f; }
    bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    bool Contains(const Box& other) const { return Contains(other.min) && Contains(other.max); }
    bool Overlaps(const Box& other) const {
        return min.x <= other.max.x && max.x >= other.min.x && min.y <= other.max.y && max.y >= other.min.y;
    }
    Box Including(Vec2 point) const { return {glm::min(min, point), glm::max(max, point)}; }
    Box Including(const Box& other) const { return {glm::min(min, other.min), glm::max(max, other.max)}; }
    Box ClippedTo(const Box& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
    Box Grown(Vec2 margin) const { return {min - margin, max + margin}; }

    bool operator==(const Box&) const = default;
};

/// A placement in the plane: where the two axes and the origin end up.
struct Affine {
    Vec2 x{1, 0};
    Vec2 y{0, 1};
    Vec2 origin;

    /// Scales, then turns anticlockwise, then moves.
    static Affine From(Vec2 position, float degrees, Vec2 scale);

    Vec2 Point(Vec2 p) const { return {x.x * p.x + y.x * p.y + origin.x, x.y * p.x + y.y * p.y + origin.y}; }
    Vec2 Direction(Vec2 d) const { return {x.x * d.x + y.x * d.y, x.y * d.x + y.y * d.y}; }
    Box Enclose(const Box& box) const;

    /// A placement that has collapsed an axis cannot be undone; its inverse sends everything to the origin.
    Affine Inverse() const;

    Affine operator*(const Affine& inner) const {
        return {Direction(inner.x), Direction(inner.y), Point(inner.origin)};
    }
};

inline float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

/// Blends from one value to another, never beyond either.
template <class T>
T Lerp(const T& from, const T& to, float fraction) {
    return from + (to - from) * Clamp01(fraction);
}

/// Where a value lies between two others, from 0 to 1; 0 when they are equal.
float InverseLerp(float from, float to, float value);

Vec2 MoveTowards(Vec2 from, Vec2 to, float maxDistance);

/// Follows a target like a critically damped spring that needs about `smoothSeconds`, and never overshoots.
float SmoothTowards(float current, float target, float& velocity, float smoothSeconds, float deltaSeconds);
Vec2 SmoothTowards(Vec2 current, Vec2 target, Vec2& velocity, float smoothSeconds, float deltaSeconds);

}  // namespace velmora::inline engine
