/*
 * Places, blends and smooths values in the plane. Nothing is stored here: the velocity of a
 * smoothed value belongs to the caller, who passes the same variable back at each step.
 */
#include "engine/base/Math.h"

namespace velmora::inline engine {

Affine Affine::From(Vec2 position, float degrees, Vec2 scale) {
    if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
    const float sine = std::sin(glm::radians(degrees));
    const float cosine = std::cos(glm::radians(degrees));
    return {Vec2(cosine, sine) * scale.x, Vec2(-sine, cosine) * scale.y, position};
}

Box Affine::Enclose(const Box& box) const {
    const Vec2 size = box.Size();
    // Absolute axes keep the size positive under any turn: a 2 by 1 box turned by 90 degrees
    // becomes 1 by 2.
    return Box::Around(Point(box.Centre()), glm::abs(x) * size.x + glm::abs(y) * size.y);
}

Affine Affine::Inverse() const {
    const float determinant = x.x * y.y - x.y * y.x;
    if (determinant == 0) return {{0, 0}, {0, 0}, {0, 0}};
    Affine inverse{Vec2(y.y, -x.y) / determinant, Vec2(-y.x, x.x) / determinant, {}};
    // Direction reads only the axes, so they must be set first; the old origin then maps to zero.
    inverse.origin = -inverse.Direction(origin);
    return inverse;
}

float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

Vec2 MoveTowards(Vec2 from, Vec2 to, float maxDistance) {
    const float distance = glm::distance(from, to);
    // The zero test also prevents a division by zero when maxDistance is negative.
    if (distance == 0 || distance <= maxDistance) return to;
    return from + (to - from) * (maxDistance / distance);
}

float SmoothTowards(float current, float target, float& velocity, float smoothSeconds, float deltaSeconds) {
    const float frequency = 2 / std::max(smoothSeconds, 0.0001f);
    const float decay = std::exp(-frequency * deltaSeconds);
    const float offset = current - target;
    const float drift = (velocity + frequency * offset) * deltaSeconds;
    const float newOffset = (offset + drift) * decay;
    // Opposite signs mean that the step crossed the target: offset 1, velocity -10, frequency 2
    // and 0.5 seconds give a drift of -4, so it stops there.
    if (offset * newOffset < 0) {
        velocity = 0;
        return target;
    }
    velocity = (velocity - frequency * drift) * decay;
    return target + newOffset;
}

Vec2 SmoothTowards(Vec2 current, Vec2 target, Vec2& velocity, float smoothSeconds, float deltaSeconds) {
    return {SmoothTowards(current.x, target.x, velocity.x, smoothSeconds, deltaSeconds),
            SmoothTowards(current.y, target.y, velocity.y, smoothSeconds, deltaSeconds)};
}

}  // namespace velmora::inline engine
