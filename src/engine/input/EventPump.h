#pragma once

#include <cstdint>
#include <vector>

#include "engine/input/Gamepads.h"

struct SDL_KeyboardEvent;
struct SDL_MouseButtonEvent;
struct SDL_TouchFingerEvent;
struct SDL_WindowEvent;

namespace velmora::inline engine {

class Devices;

/// Reads SDL's events and reports them to the devices in the engine's terms. A request to quit ends the program.
class EventPump {
public:
    explicit EventPump(Devices& devices);

    /// Handles the next event; false when none is waiting.
    bool TakeEvent();

    bool HasGamepad() const { return !_gamepads.IsEmpty(); }
    void DeclarePen(std::int64_t touchDevice) { _declaredPens.push_back(touchDevice); }
    /// Gives the position that the system will report, which is a whole one of its own points.
    static Vec2 WarpMouse(Vec2 position);

private:
    void Handle(const SDL_Event& event);
    void HandleWindow(const SDL_WindowEvent& event);
    void HandleMouseButton(const SDL_MouseButtonEvent& event);
    void HandleKey(const SDL_KeyboardEvent& event);
    void HandleFinger(const SDL_TouchFingerEvent& event);

    Devices& _devices;
    Gamepads _gamepads;
    std::vector<std::int64_t> _declaredPens;
};

}  // namespace velmora::inline engine
