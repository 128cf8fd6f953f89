#pragma once

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "core/util/OverridableEvent.h"
#include "engine/input/Touchscreen.h"
#include "engine/scene/Component.h"
#include "input/InputEnums.h"

namespace velmora {

inline namespace engine {
class BoundAction;
class SchemeWatcher;
}  // namespace engine

class ControllerVirtualCursor;
class InputDefinitions;

/// Turns the player's actions into the events that the rest of the game listens to, and decides which actions are live.
/// There is one, kept from start-up on. It looks up the scene's camera and canvas at every use.
class InputManager final : public Component {
public:
    using EControlScheme = velmora::EControlScheme;

    using UIClickedEvent = Event<>;
    using EmptyInputEvent = Event<>;
    using InputFloatValue = Event<float>;
    using InputVector2Value = Event<Vec2>;
    using CameraMoveEvent = Event<ECameraMoveState, Vec2>;
    using TouchZoomEvent = Event<EZoomState, Vec2, Vec2>;
    using ControlSchemeEvent = Event<EControlScheme>;

    static constexpr std::string_view GAMEPAD_SCHEME = "Gamepad";
    static constexpr std::string_view KEYBOARD_SCHEME = "Keyboard&Mouse";

    static void Describe(Fields<InputManager>& fields);
    static Ref<InputManager> Instance() { return _instance; }
    /// Whether there is an instance, and the player is using that scheme.
    static bool IsUsing(EControlScheme scheme) { return _instance && _instance->_currentControlScheme == scheme; }

    InputManager();
    ~InputManager() override;

    EInputMode CurrentInputMode() const { return _currentInputMode; }
    /// A paused game counts too.
    bool IsInGameplay() const;
    void SetInputMode(EInputMode newMode);

    /// Pauses are counted, and a scene load forgets them all.
    void PauseInput();
    /// A forced one restores the mode although others still hold a pause.
    void UnpauseInput(bool forced = false);
    /// While paused, replaces the mode that unpausing restores.
    void ChangePausedInput(EInputMode newMode);

    // These switch maps and leave the mode alone.
    void EnableUiInput();
    /// Does nothing in `Menu` mode, where nothing else would be left to listen.
    void DisableUiInput();
    void EnableArchitectInput();
    void DisableArchitectInput();
    void EnableGameplayInput();
    void DisableGameplayInput();

    void EnableControllerNavigation();
    void DisableControllerNavigation();

    EControlScheme CurrentControlScheme() const { return _currentControlScheme; }
    Ref<SchemeWatcher> PlayInput() const { return _input; }
    InputDefinitions& Definitions() const { return *_inputDefinitions; }
    /// The current scene's.
    Ref<ControllerVirtualCursor> VirtualCursor() const { return _controllerVirtualCursor; }
    void SetVirtualCursor(Ref<ControllerVirtualCursor> cursor) { _controllerVirtualCursor = cursor; }

    /// The screen point that was tested last.
    Vec2 PointerPosition() const { return _pointerPosition; }
    /// Whether that test found the interface.
    bool HitUI() const { return _hitUI; }
    bool DragStartedOnUI() const { return _dragStartOnUI; }

    /// The fingers that are still down.
    std::vector<Touch> GetCurrentlyActiveTouches() const;
    std::optional<Touch> TryGetTouch(int index) const;
    std::optional<Vec2> TryGetTouchPosition(int index) const;
    /// The mean screen position of the fingers that are down, if any are.
    std::optional<Vec2> TouchCentre() const;
    /// Includes the fingers that were lifted in this frame.
    std::span<const Touch> GetAllTouchRecords() const;
    bool IsTouchActive() const;
    Vec2 GetTouchLocation() const;

    ControlSchemeEvent OnControlsChanged;

    // Pointer events carry a world point, which is zero while `HitUI` is set.
    UIClickedEvent OnUIClicked;
    /// Comes just before the event that carries a pointer's world point, so that what lies there can be looked up.
    InputVector2Value OnPointerAimed;
    InputVector2Value OnPointerClick;
    InputVector2Value OnTouchTap;
    /// The editor's button went down, before anyone knows whether a click or a drag will come of it.
    EmptyInputEvent OnArchitectPressStarted;
    OverridableEvent<Vec2> OnPointerClickArchitect;
    OverridableEvent<Vec2> OnSecondaryPointerClick;
    InputVector2Value OnMultiSelectPointerClick;
    EmptyInputEvent OnMultiSelectPointerClickStart;
    EmptyInputEvent OnMultiSelectPointerClickStopped;
    InputVector2Value OnDeselectPointerClick;
    EmptyInputEvent OnDeselectPointerClickStart;
    EmptyInputEvent OnDeselectPointerClickStopped;
    InputVector2Value OnMiddleMousePressed;
    /// Comes again at every move for as long as the press stays over the interface.
    InputVector2Value OnArchitectHoldDragStarted;
    InputVector2Value OnArchitectHoldDrag;
    InputVector2Value OnArchitectHoldDragStopped;

    CameraMoveEvent OnCameraMovePointer;
    /// Carries a direction in place of a point.
    CameraMoveEvent OnCameraMoveButton;
    InputFloatValue OnCameraZoom;
    /// Carries screen points.
    TouchZoomEvent OnCameraZoomTouch;
    EmptyInputEvent OnCameraResetPosition;
    EmptyInputEvent OnTogglePointSpeedPerformed;

    EmptyInputEvent OnGameClosePerformed;
    EmptyInputEvent OnShiftCyclePressed;
    EmptyInputEvent OnHintCycleRightPressed;
    EmptyInputEvent OnHintCycleLeftPressed;

    /// For presses only.
    EmptyInputEvent OnUiClickPerformed;
    EmptyInputEvent OnWindowClose;
    EmptyInputEvent OnMoveLeftPerformed;
    EmptyInputEvent OnMoveRightPerformed;
    EmptyInputEvent OnSubmitPerformed;
    EmptyInputEvent OnCancelPerformed;
    EmptyInputEvent OnApplyPerformed;
    EmptyInputEvent OnResetPerformed;
    /// Once a frame while the stick is held.
    InputFloatValue OnControllerScroll;
    /// Zero when the stick or the pad is let go.
    InputVector2Value OnNavigation;

    EmptyInputEvent OnArchitectClosePerformed;
    EmptyInputEvent OnNextPagePerformed;
    EmptyInputEvent OnPreviousPagePerformed;
    EmptyInputEvent OnUndoPressed;
    EmptyInputEvent OnRedoPressed;
    EmptyInputEvent OnCopyPressed;
    EmptyInputEvent OnCutPressed;
    EmptyInputEvent OnPastePressed;
    EmptyInputEvent OnMirrorPressed;
    EmptyInputEvent OnDeletePressed;
    EmptyInputEvent OnToggleGridSnap;
    EmptyInputEvent OnToggleGridVisual;
    EmptyInputEvent OnSavePressed;
    EmptyInputEvent OnLoadPressed;

    // The game as shipped leaves the maps of these switched off.
    EmptyInputEvent OnToggleUiVisibility;
    EmptyInputEvent OnToggleMouseVisibility;
    EmptyInputEvent OnDoubleGameSpeed;
    EmptyInputEvent OnHalveGameSpeed;
    EmptyInputEvent OnDoubleCameraSpeed;
    EmptyInputEvent OnHalveCameraSpeed;
    EmptyInputEvent OnToggleFeedbackReport;
    EmptyInputEvent OnTryCloseFeedbackReport;

private:
    using ActionHandler = void (InputManager::*)(const BoundAction&);

    /// Over the interface a click is reported as `OnUIClicked`, and a hover is not.
    enum class EPointerTest { Click, Hover, IgnoreInterface };

    void OnCreate() override;
    void OnFrame() override;

    void ForwardShortcuts();
    void Forward(Event<const BoundAction&>& phase, EmptyInputEvent& event);
    void WatchControlScheme();
    void ControlsChanged();
    void ForgetPauses();
    void EnterMenuIfLoaded();
    /// A finger's action comes before the frame's other fingers are known, so its handler waits for them.
    void DelayMethodUntilTouchListUpdated(ActionHandler method, const BoundAction& action);

    // Clicks, taps and drags: InputManagerPointer.cpp.
    void ListenToPointer();
    static bool IsOverInterface(Vec2 screenPoint);
    /// Gives the world point, or zero over the interface; nothing in a scene without a camera.
    std::optional<Vec2> HandleScreenPosition(Vec2 screenPoint, EPointerTest test);
    std::optional<Vec2> HandlePointerPosition(EPointerTest test);
    template <class PointEvent>
    void Deliver(const PointEvent& event, std::optional<Vec2> position);
    void PointerClick();
    void GameplayTapImpl(const BoundAction&);
    void PenDown();
    void PenUp();
    void ArchitectPressStarted();
    void ArchitectPointerClick();
    void ArchitectModifierClick(const InputVector2Value& event);
    void ArchitectMiddleMousePerformed();
    void ArchitectContextMenu();
    void OnPointerMove();
    void BeginDrag();
    void ArchitectPointerHoldStopped();
    void EndDrag();

    // Panning, zooming and scrolling: InputManagerCamera.cpp.
    void ListenToCamera();
    void GrabMap(ECameraMoveState state, Vec2 screenPoint) const;
    void CameraPointerMove(const BoundAction& action);
    void CameraTouchMoveImpl(const BoundAction&);
    void CameraButtonMove(const BoundAction& action);
    void CameraZoom(float amount);
    void CameraZoomTouchImpl(const BoundAction& action);
    void ControllerZoomStarted(const BoundAction& action);
    Routine RepeatedControllerZoom();
    void ControllerScrollStarted(const BoundAction& action);
    Routine RepeatedControllerScroll();

    static inline Ref<InputManager> _instance;

    Ref<SchemeWatcher> _input;
    EInputMode _startingInputMode = EInputMode::Menu;

    std::unique_ptr<InputDefinitions> _inputDefinitions;
    Ref<ControllerVirtualCursor> _controllerVirtualCursor;
    EControlScheme _currentControlScheme = EControlScheme::None;
    EInputMode _currentInputMode = EInputMode::Invalid;
    EInputMode _inputModeBeforeBeingPaused = EInputMode::Invalid;
    int _pauseCount = 0;

    Vec2 _pointerPosition;
    bool _hitUI = false;
    bool _dragStartOnUI = false;
    bool _startedDrag = false;
    /// Where the editor's button went down, until the pointer has left that spot.
    std::optional<Vec2> _pressPosition;
    bool _isHolding = false;
    /// Swallows the plain click that a Shift or Ctrl click also is.
    bool _clickedWithModifier = false;
    double _penTapTimeStamp = -1;
    Event<> OnTouchListUpdated;

    RoutineHandle _zoomRoutine;
    RoutineHandle _scrollRoutine;
    float _lastKnownZoomIntensity = 0;
    float _lastKnownScrollIntensity = 0;
};

}  // namespace velmora
