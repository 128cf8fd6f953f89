#pragma once

#include <initializer_list>
#include <memory>
#include <string_view>

#include "engine/gui/layout/Rect.h"
#include "engine/input/Buttons.h"
#include "support/Stage.h"

namespace velmora {

/// What a player's hands do, as real SDL events. Positions are screen pixels with y up. Every call runs at least one
/// frame, so the game has answered when it returns.
class Player {
public:
    /// Longer than any tap.
    static constexpr float LONG_PRESS_SECONDS = 0.3f;

    explicit Player(Stage& stage) : _stage(stage) {}

    /// Does all of it between two frames, as a quick hand or a slow machine would.
    void WithinOneFrame(const std::function<void()>& deeds);
    void Holding(std::initializer_list<EKey> keys, const std::function<void()>& deeds);
    void SwitchToAnotherWindow();
    void CloseWindow();

    void MoveTo(Vec2 position);
    void MouseDown(EMouseButton button = EMouseButton::Left);
    void MouseUp(EMouseButton button = EMouseButton::Left);
    void Click(Vec2 position, EMouseButton button = EMouseButton::Left);
    void Click(Vec2 position, EKey modifier);
    void DoubleClick(Vec2 position);
    void Hold(Vec2 position, float seconds = LONG_PRESS_SECONDS);
    void Drag(Vec2 from, Vec2 to, EMouseButton button = EMouseButton::Left, float seconds = LONG_PRESS_SECONDS);
    /// Positive is away from the player, and each notch has its own frame.
    void TurnWheel(int notches);

    /// The point of the screen at which an object of the interface can be clicked, after scrolling it into view with
    /// the wheel. "Panel/Title" is a "Title" anywhere below a "Panel". Throws if it is missing, hidden or covered.
    Vec2 Reach(std::string_view path);
    void Click(std::string_view path) { Click(Reach(path)); }
    void Tap(std::string_view path) { Tap(Reach(path)); }
    void MoveTo(std::string_view path) { MoveTo(Reach(path)); }

    void KeyDown(EKey key);
    /// On a layout where that key types another character than on an American one.
    void KeyDown(EKey key, char32_t character);
    void KeyRepeat(EKey key);
    void KeyUp(EKey key);
    void Press(EKey key);
    /// A chord, such as `Press(EKey::LeftCtrl, EKey::Z)`.
    void Press(EKey modifier, EKey key);
    void Hold(EKey key, float seconds);
    /// Types UTF-8. Small and capital letters and the space press their keys too, as they would under real fingers.
    void Type(std::string_view text);

    void FingerDown(Vec2 position, int finger = 0);
    void FingerMove(Vec2 position, int finger = 0);
    void FingerUp(Vec2 position, int finger = 0);
    void Tap(Vec2 position);
    void Swipe(Vec2 from, Vec2 to, float seconds = LONG_PRESS_SECONDS);
    /// Two fingers side by side around the centre, going from one distance apart to another.
    void Pinch(Vec2 centre, float fromDistance, float toDistance);

    void PenDown(Vec2 position);
    void PenMove(Vec2 position);
    void PenUp(Vec2 position);
    void PenTap(Vec2 position, float seconds = 0);

    /// Using the gamepad plugs it in.
    void PlugInGamepad();
    void UnplugGamepad();
    void ButtonDown(EGamepadButton button);
    void ButtonUp(EGamepadButton button);
    void Press(EGamepadButton button);
    /// Sticks and triggers stay where they are put.
    void SetLeftStick(Vec2 deflection);
    /// Steers the software mouse there, and lets go of the stick.
    void PointWithStick(Vec2 position);
    void SetRightStick(Vec2 deflection);
    void SetTriggers(float left, float right);

private:
    void EndFrame();
    void ScrollTo(Ref<Rect> target);
    void Reach(Vec2 position);
    void Glide(float seconds, const std::function<void(float)>& moveToFraction);
    void SendMouseButton(EMouseButton button, bool isDown, int clicks);
    void SetButton(EGamepadButton button, bool isDown);
    void SetAxes(int firstAxis, Vec2 values);

    Stage& _stage;
    bool _isWithinOneFrame = false;
    /// Where the mouse has been moved since the last frame.
    std::optional<Vec2> _unseenMove;
    std::shared_ptr<void> _gamepad;
};

}  // namespace velmora
