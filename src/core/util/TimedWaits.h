/*
 * A polled wait that ends on whichever comes first, its condition or a countdown; the two
 * subclasses decide only what one poll costs, one unit or the time delta.
 */
#pragma once

#include <functional>

#include "engine/base/Time.h"
#include "engine/scene/Routine.h"

namespace velmora {

/// Waits for a condition, but calls back and gives up when its timer has run out.
class TimedWait : public Wait {
public:
    TimedWait(std::function<bool()> waitUntil, float timer, std::function<void()> onTimeFinished)
        : Wait(ETest::AtOnce), _check(std::move(waitUntil)), _timer(timer), _onInterrupt(std::move(onTimeFinished)) {}

    bool IsOver() final {
        // The condition is tested before the timer is charged, so one that is met on the last poll
        // still wins and the callback stays silent.
        if (_check()) return true;
        _timer -= Tick();
        if (_timer > 0) return false;
        _onInterrupt();
        return true;
    }

private:
    virtual float Tick() const = 0;

    std::function<bool()> _check;
    float _timer;
    std::function<void()> _onInterrupt;
};

class WaitUntilForFrames final : public TimedWait {
    using TimedWait::TimedWait;
    // A timer of 3 gives up on the third failed poll: 3 to 2, 2 to 1, 1 to 0.
    float Tick() const override { return 1; }
};

class WaitUntilForSeconds final : public TimedWait {
    using TimedWait::TimedWait;
    float Tick() const override { return Time::Delta(); }
};

}  // namespace velmora
