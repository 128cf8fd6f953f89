#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/input/DeviceEvent.h"

namespace velmora::inline engine {

/// The longest press that is a tap.
constexpr double TAP_SECONDS = 0.2;

enum class ETouchPhase { Began, Held, Ended, Cancelled };

/// One finger, from the frame in which it lands to the frame in which it is lifted.
struct Touch {
    bool IsDown() const { return phase == ETouchPhase::Began || phase == ETouchPhase::Held; }

    /// The system's name for the finger.
    std::int64_t finger = 0;
    /// The lowest number that no other finger had when it landed.
    int slot = 0;
    ETouchPhase phase = ETouchPhase::Ended;
    Vec2 position;
    Vec2 startPosition;
    double startTime = 0;
    /// Whether it has so far been short, has stayed in place and has had the screen to itself.
    bool isTap = false;
};

/// The fingers on the screen.
class Touchscreen {
public:
    static constexpr int SLOTS = 10;

    /// In the order in which they landed, with those that were lifted in this frame.
    std::span<const Touch> Touches() const { return _touches; }
    bool IsTouched() const;
    bool IsDown(int slot) const;
    /// Where the finger that has been down longest is, or was last.
    Vec2 Position() const { return _position; }

    void BeginFrame();
    /// Completes the event with its pointer and whether it is a tap. False if it belongs to no touch and is dropped.
    bool Apply(std::int64_t finger, DeviceEvent& event);

private:
    Touch* FindDown(std::int64_t finger);
    Touch* Land(std::int64_t finger, Vec2 position);

    std::vector<Touch> _touches;
    Vec2 _position;
};

}  // namespace velmora::inline engine
