#include "engine/base/Time.h"

#include <algorithm>

namespace velmora::inline engine {
namespace {

// After a stall the world carries on where it was, rather than catching up in one leap.
constexpr float LONGEST_FRAME = 1.0f / 3;

}  // namespace

void Time::BeginFrame(float seconds) {
    ++_frame;
    _unscaledDelta = seconds;
    _delta = std::min(seconds, LONGEST_FRAME) * _scale;
    _unscaledNow += _unscaledDelta;
    _now += _delta;
}

bool Time::TakePhysicsStep() {
    if (_physicsNow + PHYSICS_STEP > _now) return false;
    _physicsNow += PHYSICS_STEP;
    return true;
}

}  // namespace velmora::inline engine
