/*
 * Keeps a record of each opened controller and merges them all into one state on demand. Apply
 * stores SDL's values in the pad with the event's instance id, and Combined applies the dead zone
 * only when it is called, so the stored axes are unfiltered. A pad lasts from its added event to
 * its removed one, and its handle closes the controller.
 */
#include "engine/input/Gamepads.h"

#include <SDL.h>

#include "engine/base/Console.h"

namespace velmora::inline engine {
namespace {

// Apply uses SDL's button number as the index of the bit, so the engine's buttons must have the
// same numbers.
static_assert(static_cast<int>(EGamepadButton::Start) == SDL_CONTROLLER_BUTTON_START);
static_assert(static_cast<int>(EGamepadButton::Right) == SDL_CONTROLLER_BUTTON_DPAD_RIGHT);

/// Rises from 0 at the edge of the dead zone, so that the slowest movement is still possible.
float BeyondDeadZone(float amount) {
    return InverseLerp(GamepadState::DEAD_ZONE, 1, amount);
}

void TakeIfFurther(Vec2& stick, float x, float downwards) {
    const Vec2 raw(x, -downwards);
    // The dead zone is measured on the stick's length and not on each axis, which keeps the
    // direction. The amount has to exceed a length, which is at least 0, so a stick at rest never
    // reaches normalize as a zero vector.
    const float amount = BeyondDeadZone(glm::length(raw));
    if (amount > glm::length(stick)) stick = glm::normalize(raw) * amount;
}

}  // namespace

Gamepads::Gamepads() {
    SDL_SetHint(SDL_HINT_GAMECONTROLLER_USE_BUTTON_LABELS, "0");
    _isAvailable = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    if (!_isAvailable) LogWarning("Gamepads are not available: {}", SDL_GetError());
}

Gamepads::~Gamepads() {
    // The controllers must be closed while the subsystem still runs; left to themselves, the
    // members would be destroyed only after this body.
    _pads.clear();
    if (_isAvailable) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

GamepadState Gamepads::Combined() const {
    GamepadState all;
    for (const Pad& pad : _pads) {
        all.buttons |= pad.buttons;
        TakeIfFurther(all.leftStick, pad.axes[SDL_CONTROLLER_AXIS_LEFTX], pad.axes[SDL_CONTROLLER_AXIS_LEFTY]);
        TakeIfFurther(all.rightStick, pad.axes[SDL_CONTROLLER_AXIS_RIGHTX], pad.axes[SDL_CONTROLLER_AXIS_RIGHTY]);
        all.leftTrigger = std::max(all.leftTrigger, BeyondDeadZone(pad.axes[SDL_CONTROLLER_AXIS_TRIGGERLEFT]));
        all.rightTrigger = std::max(all.rightTrigger, BeyondDeadZone(pad.axes[SDL_CONTROLLER_AXIS_TRIGGERRIGHT]));
    }
    return all;
}

bool Gamepads::Apply(const SDL_Event& event) {
    switch (event.type) {
        // This event carries a device index, while the others carry an instance id.
        case SDL_CONTROLLERDEVICEADDED: Open(event.cdevice.which); return true;
        case SDL_CONTROLLERDEVICEREMOVED:
            std::erase_if(_pads, [&](const Pad& pad) { return pad.id == event.cdevice.which; });
            return true;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            if (Pad* pad = Find(event.cbutton.which); pad && event.cbutton.button < pad->buttons.size()) {
                pad->buttons[event.cbutton.button] = event.type == SDL_CONTROLLERBUTTONDOWN;
            }
            return true;
        case SDL_CONTROLLERAXISMOTION:
            if (Pad* pad = Find(event.caxis.which); pad && event.caxis.axis < pad->axes.size()) {
                // SDL's values run from -32768 to 32767, so a full push to the negative side gives
                // slightly less than -1.
                pad->axes[event.caxis.axis] = static_cast<float>(event.caxis.value) / SDL_JOYSTICK_AXIS_MAX;
            }
            return true;
        default: return false;
    }
}

void Gamepads::ReleaseEverything() {
    for (Pad& pad : _pads) {
        pad.buttons.reset();
        pad.axes.fill(0);
    }
}

void Gamepads::Open(int deviceIndex) {
    const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(deviceIndex);
    if (Find(id)) return;
    SDL_GameController* const controller = SDL_GameControllerOpen(deviceIndex);
    if (!controller) return LogWarning("A gamepad could not be opened: {}", SDL_GetError());
    _pads.push_back({.id = id, .handle = {controller, SDL_GameControllerClose}});
}

Gamepads::Pad* Gamepads::Find(std::int32_t id) {
    // The pointer holds only until a pad is added or removed.
    const auto found = std::ranges::find(_pads, id, &Pad::id);
    return found == _pads.end() ? nullptr : &*found;
}

}  // namespace velmora::inline engine
