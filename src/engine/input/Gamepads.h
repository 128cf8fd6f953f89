#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/input/DeviceStates.h"

union SDL_Event;

namespace velmora::inline engine {

/// The gamepads that are plugged in.
class Gamepads {
public:
    /// The game runs without gamepads if the system cannot give any.
    Gamepads();
    ~Gamepads();
    Gamepads(const Gamepads&) = delete;
    Gamepads& operator=(const Gamepads&) = delete;

    bool IsEmpty() const { return _pads.empty(); }
    /// A button is down if it is on any pad, and of each stick and trigger the one pushed furthest counts.
    GamepadState Combined() const;

    /// False for an event that is not about gamepads.
    bool Apply(const SDL_Event& event);
    void ReleaseEverything();

private:
    struct Pad {
        std::int32_t id = 0;
        std::shared_ptr<void> handle;
        std::bitset<GamepadState::BUTTONS> buttons;
        std::array<float, 6> axes{};
    };

    void Open(int deviceIndex);
    Pad* Find(std::int32_t id);

    bool _isAvailable = false;
    std::vector<Pad> _pads;
};

}  // namespace velmora::inline engine
