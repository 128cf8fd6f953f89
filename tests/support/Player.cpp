/*
 * Turns a player's deeds into events on SDL's queue, and lets the stage run a frame so that the
 * game takes them in. The simple deeds push an event and call EndFrame, and the longer ones, such
 * as Drag or Pinch, are built from them. WithinOneFrame holds those frames back, so that several
 * events arrive together. The gamepad is a virtual SDL joystick whose state is set instead of
 * pushed, and it is attached on first use.
 */
#include "support/Player.h"

#include <SDL.h>

#include "engine/input/Devices.h"
#include "engine/platform/Display.h"

namespace velmora {
namespace {

constexpr SDL_TouchID TOUCHSCREEN = 101;
constexpr SDL_TouchID PEN = 102;

// SDL returns 0 for an event that a filter dropped and a negative number for an error; both throw,
// so that no input goes missing unnoticed.
void Push(SDL_Event event) {
    if (SDL_PushEvent(&event) != 1) throw std::runtime_error(SDL_GetError());
}

Vec2i ToWindow(Vec2 position) {
    return glm::round(Display::ScreenToWindow(position));
}

// EKey::C gives U'c', and a key that is not a letter gives 0.
char32_t CharacterOf(EKey key) {
    return key >= EKey::A && key <= EKey::Z ? U'a' + (static_cast<int>(key) - static_cast<int>(EKey::A)) : 0;
}

// 'b' and 'B' both give EKey::B. Digits, punctuation and the bytes of longer UTF-8 characters give
// EKey::None.
EKey KeyOf(char character) {
    if (character == ' ') return EKey::Space;
    const int letter = SDL_tolower(character) - 'a';
    return letter >= 0 && letter < 26 ? static_cast<EKey>(static_cast<int>(EKey::A) + letter) : EKey::None;
}

// EKey values are passed on as SDL scancodes, so the two enumerations must keep the same numbers.
SDL_Event KeyEvent(Uint32 type, EKey key, char32_t character) {
    const SDL_Keysym symbol{.scancode = static_cast<SDL_Scancode>(key), .sym = static_cast<SDL_Keycode>(character)};
    return {.key = {.type = type, .keysym = symbol}};
}

void PushFinger(Uint32 type, SDL_TouchID device, int finger, Vec2 position) {
    // SDL wants fractions of the window counted from the top. On a 1920 by 1080 screen, (480, 270)
    // becomes x 0.25 and y 0.75.
    const Vec2 fraction = position / Vec2(Display::Size());
    Push({.tfinger = {.type = type, .touchId = device, .fingerId = finger, .x = fraction.x, .y = 1 - fraction.y}});
}

// Counts the first byte and the continuation bytes after it, up to four in all: "é" gives 2. The
// text must not be empty.
std::size_t FirstCharacterLength(std::string_view utf8) {
    std::size_t length = 1;
    while (length < std::min<std::size_t>(utf8.size(), 4) && (utf8[length] & 0xC0) == 0x80) ++length;
    return length;
}

void CloseJoystick(SDL_Joystick* joystick) {
    // The gamepad may outlive SDL's joystick system, and then there is nothing left to close.
    if (!SDL_WasInit(SDL_INIT_JOYSTICK)) return;
    // The id is read before closing, which invalidates the pointer. Detaching takes a device
    // index, which can shift as devices come and go, so the index is looked up by id.
    const SDL_JoystickID id = SDL_JoystickInstanceID(joystick);
    SDL_JoystickClose(joystick);
    for (int index = 0; index < SDL_NumJoysticks(); ++index) {
        if (SDL_JoystickGetDeviceInstanceID(index) == id) SDL_JoystickDetachVirtual(index);
    }
}

}  // namespace

void Player::WithinOneFrame(const std::function<void()>& deeds) {
    // The old value is put back afterwards, so a nested call leaves its frame to the outermost
    // one.
    const bool wasWithin = std::exchange(_isWithinOneFrame, true);
    deeds();
    _isWithinOneFrame = wasWithin;
    EndFrame();
}

void Player::Holding(std::initializer_list<EKey> keys, const std::function<void()>& deeds) {
    for (const EKey key : keys) KeyDown(key);
    deeds();
    for (const EKey key : keys) KeyUp(key);
}

void Player::SwitchToAnotherWindow() {
    Push({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}});
    EndFrame();
}

void Player::CloseWindow() {
    Push({.type = SDL_QUIT});
    EndFrame();
}

void Player::MoveTo(Vec2 position) {
    const Vec2i point = ToWindow(position);
    Push({.motion = {.type = SDL_MOUSEMOTION, .x = point.x, .y = point.y}});
    // Set before EndFrame, which clears it once a frame has run. Within one frame it stays, and a
    // following button event uses it.
    _unseenMove = position;
    EndFrame();
}

void Player::MouseDown(EMouseButton button) {
    SendMouseButton(button, true, 1);
}

void Player::MouseUp(EMouseButton button) {
    SendMouseButton(button, false, 1);
}

void Player::Click(Vec2 position, EMouseButton button) {
    Reach(position);
    MouseDown(button);
    MouseUp(button);
}

void Player::Click(Vec2 position, EKey modifier) {
    Holding({modifier}, [&] { Click(position); });
}

void Player::DoubleClick(Vec2 position) {
    Click(position);
    // The second press carries a click count of 2, as SDL reports it for a real double click.
    SendMouseButton(EMouseButton::Left, true, 2);
    SendMouseButton(EMouseButton::Left, false, 2);
}

void Player::Hold(Vec2 position, float seconds) {
    Reach(position);
    MouseDown();
    _stage.StepSeconds(seconds);
    MouseUp();
}

void Player::Drag(Vec2 from, Vec2 to, EMouseButton button, float seconds) {
    Reach(from);
    MouseDown(button);
    // A hand sets off slowly, and a drag is taken to begin at the first move.
    MoveTo(MoveTowards(from, to, 1));
    Glide(seconds, [&](float fraction) { MoveTo(Lerp(from, to, fraction)); });
    MouseUp(button);
}

void Player::TurnWheel(int notches) {
    const int direction = notches < 0 ? -1 : 1;
    // For -3 this sends three events of -1, each with its own frame; for 0 it sends nothing and
    // runs no frame.
    for (int notch = 0; notch != notches; notch += direction) {
        Push({.wheel = {.type = SDL_MOUSEWHEEL, .y = direction, .preciseY = static_cast<float>(direction)}});
        EndFrame();
    }
}

void Player::KeyDown(EKey key) {
    KeyDown(key, CharacterOf(key));
}

void Player::KeyDown(EKey key, char32_t character) {
    Push(KeyEvent(SDL_KEYDOWN, key, character));
    EndFrame();
}

void Player::KeyRepeat(EKey key) {
    SDL_Event event = KeyEvent(SDL_KEYDOWN, key, CharacterOf(key));
    event.key.repeat = 1;
    Push(event);
    EndFrame();
}

void Player::KeyUp(EKey key) {
    Push(KeyEvent(SDL_KEYUP, key, CharacterOf(key)));
    EndFrame();
}

void Player::Press(EKey key) {
    KeyDown(key);
    KeyUp(key);
}

void Player::Press(EKey modifier, EKey key) {
    Holding({modifier}, [&] { Press(key); });
}

void Player::Hold(EKey key, float seconds) {
    Holding({key}, [&] { _stage.StepSeconds(seconds); });
}

void Player::Type(std::string_view text) {
    while (!text.empty()) {
        SDL_Event typed{.text = {.type = SDL_TEXTINPUT}};
        const EKey key = KeyOf(text.front());
        // Copy returns the number of bytes it took, so exactly that character is removed. The
        // event's buffer started zeroed and is far longer than four bytes, so the text stays
        // terminated.
        text.remove_prefix(text.copy(typed.text.text, FirstCharacterLength(text)));
        // The key goes down, the text arrives and the key comes up in the same frame.
        WithinOneFrame([&] { Holding({key}, [&] { Push(typed); }); });
    }
}

void Player::FingerDown(Vec2 position, int finger) {
    PushFinger(SDL_FINGERDOWN, TOUCHSCREEN, finger, position);
    EndFrame();
}

void Player::FingerMove(Vec2 position, int finger) {
    PushFinger(SDL_FINGERMOTION, TOUCHSCREEN, finger, position);
    EndFrame();
}

void Player::FingerUp(Vec2 position, int finger) {
    PushFinger(SDL_FINGERUP, TOUCHSCREEN, finger, position);
    EndFrame();
}

void Player::Tap(Vec2 position) {
    FingerDown(position);
    FingerUp(position);
}

void Player::Swipe(Vec2 from, Vec2 to, float seconds) {
    FingerDown(from);
    Glide(seconds, [&](float fraction) { FingerMove(Lerp(from, to, fraction)); });
    FingerUp(to);
}

void Player::Pinch(Vec2 centre, float fromDistance, float toDistance) {
    // Both fingers act in the same frame, so the game never sees one moved without the other. A
    // distance of 100 around x 500 puts them at 450 and 550.
    const auto withBoth = [&](void (Player::*deed)(Vec2, int), float distance) {
        WithinOneFrame([&] {
            (this->*deed)(centre - Vec2(distance / 2, 0), 0);
            (this->*deed)(centre + Vec2(distance / 2, 0), 1);
        });
    };
    withBoth(&Player::FingerDown, fromDistance);
    Glide(LONG_PRESS_SECONDS,
          [&](float fraction) { withBoth(&Player::FingerMove, Lerp(fromDistance, toDistance, fraction)); });
    withBoth(&Player::FingerUp, toDistance);
}

void Player::PenDown(Vec2 position) {
    // Declared before the first event, so that the touch is already known as a pen's when the game
    // handles it.
    Devices::DeclarePen(PEN);
    PushFinger(SDL_FINGERDOWN, PEN, 0, position);
    EndFrame();
}

void Player::PenMove(Vec2 position) {
    PushFinger(SDL_FINGERMOTION, PEN, 0, position);
    EndFrame();
}

void Player::PenUp(Vec2 position) {
    PushFinger(SDL_FINGERUP, PEN, 0, position);
    EndFrame();
}

void Player::PenTap(Vec2 position, float seconds) {
    PenDown(position);
    _stage.StepSeconds(seconds);
    PenUp(position);
}

void Player::PlugInGamepad() {
    if (_gamepad) return;
    // Without a display no window has the focus, and SDL would keep the gamepad's events to itself.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    SDL_Joystick* const joystick = SDL_JoystickOpen(
        SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX, GamepadState::BUTTONS, 0));
    if (!joystick) throw std::runtime_error(SDL_GetError());
    // Owned as a void pointer with its own deleter, which keeps SDL's types out of the header. It
    // must be set before SetTriggers, which comes back here through SetAxes and would otherwise
    // plug in another gamepad.
    _gamepad = {joystick, CloseJoystick};
    _stage.Step();
    // A virtual axis starts at 0, which for a trigger is halfway down, so both are let go
    // explicitly.
    SetTriggers(0, 0);
}

void Player::UnplugGamepad() {
    _gamepad.reset();
    EndFrame();
}

void Player::ButtonDown(EGamepadButton button) {
    SetButton(button, true);
}

void Player::ButtonUp(EGamepadButton button) {
    SetButton(button, false);
}

void Player::Press(EGamepadButton button) {
    ButtonDown(button);
    ButtonUp(button);
}

void Player::SetLeftStick(Vec2 deflection) {
    // SDL's stick axes grow downwards, while deflections here have y up.
    SetAxes(SDL_CONTROLLER_AXIS_LEFTX, {deflection.x, -deflection.y});
}

// Measures the remaining way again on every frame. Within WithinOneFrame no frame runs between the
// steps, so the pointer would stay put and this would throw unless it was already near.
void Player::PointWithStick(Vec2 position) {
    constexpr float NEAR_ENOUGH = 4;
    constexpr int MOST_FRAMES = 300;
    for (int frame = 0; frame < MOST_FRAMES; ++frame) {
        const Vec2 way = position - Devices::SoftwareMouse().Position();
        if (glm::length(way) < NEAR_ENOUGH) return SetLeftStick({});
        // Slows down near the goal to avoid overshooting: 200 pixels away gives full deflection,
        // 50 gives 0.5, and 10 gives the minimum of 0.3.
        SetLeftStick(glm::normalize(way) * std::clamp(glm::length(way) / 100, 0.3f, 1.0f));
    }
    throw std::runtime_error("The left stick does not bring the pointer there");
}

void Player::SetRightStick(Vec2 deflection) {
    SetAxes(SDL_CONTROLLER_AXIS_RIGHTX, {deflection.x, -deflection.y});
}

void Player::SetTriggers(float left, float right) {
    // Maps 0 to 1 onto the axis range of -1 to 1, so a half-pressed trigger is 0.
    SetAxes(SDL_CONTROLLER_AXIS_TRIGGERLEFT, Vec2(left, right) * 2.0f - 1.0f);
}

void Player::EndFrame() {
    if (_isWithinOneFrame) return;
    _stage.Step();
    _unseenMove.reset();
}

void Player::Reach(Vec2 position) {
    // The first move after the gamepad only takes the pointer over from its cursor.
    if (Devices::IsSoftwareMouseInUse()) MoveTo(Devices::RealMouse().Position() + Vec2(1));
    MoveTo(position);
}

// Runs at least one step and ends at exactly 1, even for zero seconds. Four frames pass 0.25, 0.5,
// 0.75 and 1; the start is left to the caller.
void Player::Glide(float seconds, const std::function<void(float)>& moveToFraction) {
    const float frames = std::max(1.0f, std::ceil(seconds / Stage::FRAME_SECONDS));
    for (int frame = 1; frame <= static_cast<int>(frames); ++frame) moveToFraction(static_cast<float>(frame) / frames);
}

void Player::SendMouseButton(EMouseButton button, bool isDown, int clicks) {
    // Until a frame has run, the real mouse still reports its old position, so a move made within
    // the same frame takes precedence.
    const Vec2i point = ToWindow(_unseenMove.value_or(Devices::RealMouse().Position()));
    Push({.button = {.type = isDown ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP,
                     .button = static_cast<Uint8>(SDL_BUTTON_LEFT + static_cast<int>(button)),
                     .clicks = static_cast<Uint8>(clicks),
                     .x = point.x,
                     .y = point.y}});
    EndFrame();
}

void Player::SetButton(EGamepadButton button, bool isDown) {
    PlugInGamepad();
    SDL_JoystickSetVirtualButton(static_cast<SDL_Joystick*>(_gamepad.get()), static_cast<int>(button), isDown);
    // Virtual buttons and axes only turn into events when the joysticks are updated.
    SDL_JoystickUpdate();
    EndFrame();
}

// Sets two neighbouring axes, x and y of a stick or the left and right trigger. Values must lie
// within -1 and 1, since 1 already gives the largest Sint16.
void Player::SetAxes(int firstAxis, Vec2 values) {
    PlugInGamepad();
    for (const int axis : {0, 1}) {
        SDL_JoystickSetVirtualAxis(static_cast<SDL_Joystick*>(_gamepad.get()), firstAxis + axis,
                                   static_cast<Sint16>(values[axis] * SDL_JOYSTICK_AXIS_MAX));
    }
    SDL_JoystickUpdate();
    EndFrame();
}

}  // namespace velmora
