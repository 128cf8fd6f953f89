#pragma once

#include <optional>
#include <span>

#include "engine/physics/Collider.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "input/InputEnums.h"

namespace velmora {

enum class EDynamicCursorMode {
    CursorDefault,
    CursorInteract,
    CursorClick,
    CursorGrab,
    CursorBackgroundPainter,
    CursorBackgroundEraser,
    CursorContainer
};

/// One look of the pointer.
struct DynamicCursor {
    static void Describe(Fields<DynamicCursor>& fields);

    AssetRef<Sprite> CursorImage;
    /// Shown over something that a click would visibly change.
    AssetRef<Sprite> CursorColouredImage;
    /// Where it points as the system's pointer, in world units from the picture's pivot.
    Vec2 CursorHotSpot;
};

/// Gives the pointer a look that tells the player what lies under it.
class CursorManager final : public Component {
public:
    using Hits = std::span<const Ref<Collider>>;

    static void Describe(Fields<CursorManager>& fields);
    static Ref<CursorManager> Instance() { return _instance; }

    /// The pointer has entered (`state`) or left a control or an object of the map.
    void SetCursorInteractable(bool state, bool isUI, bool isContainer = false);
    void WindowButtonPressed() { ChangeCursorToPointerClick(); }
    void ChangeCursorToPointerClickUI() { ChangeCursorToPointerClick(); }
    void ChangeCursorToPointerClick();

    EDynamicCursorMode CursorMode() const { return _cursorMode; }
    bool IsInteractableObject() const { return _isInteractableObject; }
    void SetIsInteractableObject(bool interactable);

    bool IsGamepad = false;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    void ChangeToCursorMode(EDynamicCursorMode mode);
    const DynamicCursor& LookOf(EDynamicCursorMode mode) const;
    void ShowOnGamepadCursor(EDynamicCursorMode mode) const;
    bool IsOverSomething() const { return _isHoverEntity || _isInteractableUI; }
    Routine ChangeBack();

    void OnGrabStart();
    void OnGrabEnd() { ChangeToCursorMode(EDynamicCursorMode::CursorDefault); }
    void OnCameraMove(ECameraMoveState state, Vec2 point);
    void OnObjectHoverStart(Hits hits);
    void OnObjectHoverEnd();
    void OnPlaymodeChanged() { _isInteractableUI = false; }
    void BackgroundPainterStart();
    void BackgroundPainterEnd();

    static inline Ref<CursorManager> _instance;

    DynamicCursor _cursorDefault;
    DynamicCursor _cursorInteract;
    DynamicCursor _cursorOnClick;
    DynamicCursor _cursorGrab;
    DynamicCursor _cursorBackgroundPainter;
    DynamicCursor _cursorBackgroundEraser;
    DynamicCursor _cursorContainer;
    float _onClickDuration = 0.2f;
    Ref<SceneObject> _gamepadCursor;

    EDynamicCursorMode _cursorMode = EDynamicCursorMode::CursorDefault;
    bool _isClicking = false;
    /// The look that was asked for during the flash of a click, and that it hands over to.
    std::optional<EDynamicCursorMode> _modeAfterClick;
    bool _isInteractableUI = false;
    bool _isHoverEntity = false;
    bool _isInteractableObject = false;
    bool _lockCursorInMode = false;
};

}  // namespace velmora
