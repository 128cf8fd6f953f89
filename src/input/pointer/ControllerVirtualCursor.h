#pragma once

#include "engine/scene/Component.h"
#include "input/InputEnums.h"

namespace velmora {

inline namespace engine {
class Rect;
}

/// Makes a mouse of the gamepad: the left stick moves a pointer on the main canvas, and the south button presses it.
class ControllerVirtualCursor final : public Component {
public:
    static void Describe(Fields<ControllerVirtualCursor>& fields);

    /// Whether the current screen is worked by pointing, and not by moving the selection.
    void SetCursorEnabled(bool enabled);
    void SetCursorType(EControlScheme controlScheme);
    void TogglePointSpeed() { _speedToggled = !_speedToggled; }

private:
    void OnCreate() override;
    void OnDestroy() override;

    Routine DelayedSetCursorType();
    void ApplyVirtualCursor();
    void ApplyRealMouse();
    void HandleVirtualCursorEnabled();
    void UpdateCursor();
    Vec2 StickMovement() const;
    void MoveTo(Vec2 screenPoint);
    void AnchorCursor(Vec2 screenPoint);
    void ShowImage(bool shown) const;
    void SetPressed(bool pressed);

    Ref<Rect> _cursorTransform;
    /// Both in screens a second.
    float _cursorSpeedModifier = 1;
    float _slowedCursorSpeedModifier = 0.3f;
    float _padding = 50;

    bool _previousMouseState = false;
    bool _speedToggled = false;
    bool _virtualCursorEnabled = true;
    /// The press that closed a window must not go on to click whatever is behind it.
    bool _awaitsRelease = false;
};

}  // namespace velmora
