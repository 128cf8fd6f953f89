#pragma once

#include "engine/base/Math.h"

namespace velmora::inline engine {

template <class T>
class Fields;

/// How far a bone or an object is from where it rests.
struct Pose {
    static void Describe(Fields<Pose>& fields);

    Vec2 move;
    /// Degrees, anticlockwise.
    float turn = 0;
    Vec2 scale{1, 1};

    Pose With(const Pose& other) const { return {move + other.move, turn + other.turn, scale * other.scale}; }
    Pose Towards(const Pose& other, float fraction) const {
        return {Lerp(move, other.move, fraction), Lerp(turn, other.turn, fraction), Lerp(scale, other.scale, fraction)};
    }

    bool operator==(const Pose&) const = default;
};

}  // namespace velmora::inline engine
