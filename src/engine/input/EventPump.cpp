/*
 * Takes events from SDL one by one and translates them into reports to Devices, with positions in
 * screen pixels and y up. Handle sorts them by type, and whatever it does not know is offered to
 * the gamepads, whose combined state is reported if they accept it. Touch input is split by
 * device: pens act as a pointer, touchscreens as fingers, and touch pads are ignored. Losing the
 * focus releases everything that is held.
 */
#include "engine/input/EventPump.h"

#include <SDL.h>

#include "engine/Engine.h"
#include "engine/input/Devices.h"
#include "engine/platform/Display.h"

namespace velmora::inline engine {
namespace {

// HandleKey casts SDL scancodes straight to EKey, so the numbers must agree.
static_assert(static_cast<int>(EKey::Z) == SDL_SCANCODE_Z && static_cast<int>(EKey::Up) == SDL_SCANCODE_UP);
static_assert(static_cast<int>(EKey::RightAlt) == SDL_SCANCODE_RALT);

// The letter typed by the layout wins. On a Russian layout the key in the place of Q yields a
// Cyrillic code above SDLK_DELETE, so it counts as 'q'. Arrows and function keys carry the
// scancode mask and give 0.
char LetterOf(const SDL_Keysym& key) {
    if (key.sym >= SDLK_a && key.sym <= SDLK_z) return static_cast<char>(key.sym);
    // Layouts of other alphabets have their shortcuts where the American one does.
    const bool isOtherAlphabet = key.sym > SDLK_DELETE && !(key.sym & SDLK_SCANCODE_MASK);
    const bool isLetterKey = key.scancode >= SDL_SCANCODE_A && key.scancode <= SDL_SCANCODE_Z;
    return isOtherAlphabet && isLetterKey ? static_cast<char>('a' + (key.scancode - SDL_SCANCODE_A)) : '\0';
}

// Looks for whole words by turning all but letters into spaces: "USB Pen-2" matches, "Open Touch"
// does not. A null name matches nothing.
bool NamesAPen(const char* deviceName) {
    std::string words = fmt::format(" {} ", deviceName ? deviceName : "");
    for (char& character : words) character = SDL_isalpha(character) ? static_cast<char>(SDL_tolower(character)) : ' ';
    return words.find(" pen ") != std::string::npos || words.find(" stylus ") != std::string::npos;
}

// SDL gives a device's name by index, while events carry its id. Empty if the device is not
// listed.
std::optional<int> IndexOfTouchDevice(SDL_TouchID device) {
    for (int index = 0; index < SDL_GetNumTouchDevices(); ++index) {
        if (SDL_GetTouchDevice(index) == device) return index;
    }
    return std::nullopt;
}

EDeviceEvent KindOf(const SDL_TouchFingerEvent& event) {
    if (event.type == SDL_FINGERMOTION) return EDeviceEvent::PointerMove;
    return event.type == SDL_FINGERDOWN ? EDeviceEvent::PointerDown : EDeviceEvent::PointerUp;
}

}  // namespace

EventPump::EventPump(Devices& devices) : _devices(devices) {
    // Otherwise one tap would arrive twice, as a touch and as a click.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The reverse case, in which SDL makes touches out of mouse clicks.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
}

// True even if the event led to no report, since false tells Devices::Update that SDL's queue is
// empty.
bool EventPump::TakeEvent() {
    SDL_Event event;
    if (!SDL_PollEvent(&event)) return false;
    Handle(event);
    return true;
}

Vec2 EventPump::WarpMouse(Vec2 position) {
    // Moves that are still waiting would pull the pointer back.
    SDL_FlushEvent(SDL_MOUSEMOTION);
    Display::WarpPointer(position);
    // Window positions are whole numbers, so this returns the rounded place and not the one asked
    // for. Devices stores it and can then recognise a motion event for it.
    return Display::WindowToScreen(glm::round(Display::ScreenToWindow(position)));
}

void EventPump::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: return Engine::Quit();
        case SDL_WINDOWEVENT: return HandleWindow(event.window);
        case SDL_MOUSEMOTION:
            return _devices.ReportPointer({.kind = EDeviceEvent::PointerMove,
                                           .position = Display::WindowToScreen({event.motion.x, event.motion.y})});
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: return HandleMouseButton(event.button);
        case SDL_MOUSEWHEEL:
            return _devices.ReportPointer({.kind = EDeviceEvent::Wheel,
                                           .position = Devices::RealMouse().Position(),
                                           .wheel = {event.wheel.preciseX, event.wheel.preciseY}});
        case SDL_KEYDOWN:
        case SDL_KEYUP: return HandleKey(event.key);
        case SDL_TEXTINPUT: return _devices.ReportKey({.kind = EDeviceEvent::Text, .text = event.text.text});
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: return HandleFinger(event.tfinger);
        default:
            if (_gamepads.Apply(event)) _devices.ReportGamepad(_gamepads.Combined());
    }
}

void EventPump::HandleWindow(const SDL_WindowEvent& event) {
    // While the software mouse is in use, the real one leaving the window is of no interest.
    if (event.event == SDL_WINDOWEVENT_LEAVE && !Devices::IsSoftwareMouseInUse()) {
        _devices.ReportPointer({.kind = EDeviceEvent::PointerLeave, .position = Devices::RealMouse().Position()});
    } else if (event.event == SDL_WINDOWEVENT_FOCUS_LOST) {
        // The releases will go to another window.
        _gamepads.ReleaseEverything();
        _devices.ReleaseEverything();
    }
}

void EventPump::HandleMouseButton(const SDL_MouseButtonEvent& event) {
    // Side buttons are dropped, as PointerState has room for three. SDL counts from 1, so its
    // right button, 3, becomes 2.
    if (event.button < SDL_BUTTON_LEFT || event.button > SDL_BUTTON_RIGHT) return;
    // Moves the pointer first, so that the press happens in the right place. The press then reads
    // the position back, because a listener to the move may have warped the mouse.
    _devices.ReportPointer(
        {.kind = EDeviceEvent::PointerMove, .position = Display::WindowToScreen({event.x, event.y})});
    _devices.ReportPointer(
        {.kind = event.type == SDL_MOUSEBUTTONDOWN ? EDeviceEvent::PointerDown : EDeviceEvent::PointerUp,
         .position = Devices::RealMouse().Position(),
         .button = static_cast<EMouseButton>(event.button - SDL_BUTTON_LEFT),
         .clicks = event.clicks});
}

void EventPump::HandleKey(const SDL_KeyboardEvent& event) {
    // EKey has 8 bits, so a larger code would wrap onto another key: 260 would become 4, which is
    // A.
    if (event.keysym.scancode == SDL_SCANCODE_UNKNOWN || event.keysym.scancode >= KeyboardState::KEYS) return;
    const EDeviceEvent press = event.repeat ? EDeviceEvent::KeyRepeat : EDeviceEvent::KeyDown;
    _devices.ReportKey({.kind = event.type == SDL_KEYDOWN ? press : EDeviceEvent::KeyUp,
                        .key = static_cast<EKey>(event.keysym.scancode),
                        .letter = LetterOf(event.keysym)});
}

void EventPump::HandleFinger(const SDL_TouchFingerEvent& event) {
    // SDL gives fractions of the window with y down. At 1920 by 1080, (0.25, 0.25) becomes (480,
    // 810).
    const Vec2 position = Vec2(event.x, 1 - event.y) * Vec2(Display::Size());
    const std::optional<int> index = IndexOfTouchDevice(event.touchId);
    const bool isDeclaredPen = std::ranges::find(_declaredPens, event.touchId) != _declaredPens.end();
    // A pen is known by declaration or by name. A device that is not listed has no name to check
    // and is treated as a touchscreen below, unless it was declared.
    if (isDeclaredPen || (index && NamesAPen(SDL_GetTouchName(*index)))) {
        _devices.ReportPointer(
            {.kind = KindOf(event), .device = EDevice::Pen, .pointer = DeviceEvent::PEN, .position = position});
    } else if (!index || SDL_GetTouchDeviceType(event.touchId) == SDL_TOUCH_DEVICE_DIRECT) {
        // The other types are touch pads, whose fingers are not on the screen.
        _devices.ReportFinger(event.fingerId,
                              {.kind = KindOf(event), .device = EDevice::Touchscreen, .position = position});
    }
}

}  // namespace velmora::inline engine
