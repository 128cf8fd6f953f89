/*
 * Builds the action maps at start-up, passes their actions on as public events and switches maps
 * as the input mode changes. Most actions go straight through `Forward`, while touch handlers wait
 * in a queue that `OnFrame` empties. `SetInputMode` alone writes the current mode, and a pause is
 * a mode of its own that remembers the one to return to. The UI map stands outside the modes and
 * is switched separately. `OnCreate` has to come first, since the map switches and the touch
 * queries use the definitions made there.
 */
#include "input/InputManager.h"

#include "core/flow/LoadAssistant.h"
#include "core/util/Log.h"
#include "engine/gui/events/GuiSelection.h"
#include "engine/input/Devices.h"
#include "engine/input/actions/BindingComposites.h"
#include "engine/input/actions/SchemeWatcher.h"
#include "input/ArchitectInputController.h"
#include "input/InputDefinitions.h"

namespace velmora {
namespace {

EControlScheme SchemeNamed(std::string_view name) {
    if (name == InputManager::GAMEPAD_SCHEME) return EControlScheme::Gamepad;
    if (name == InputManager::KEYBOARD_SCHEME) return EControlScheme::KeyboardAndMouse;
    // The match is exact, so a name that differs only in case also ends here and counts as `None`.
    Log::PostLog(ESeverity::Warning, "The control scheme {0} is not accounted for in this switch case!", name);
    return EControlScheme::None;
}

}  // namespace

void InputManager::Describe(Fields<InputManager>& fields) {
    fields.Add("_input", &InputManager::_input).Add("_startingInputMode", &InputManager::_startingInputMode);
}

InputManager::InputManager() = default;

// Defined here because the header only declares `InputDefinitions`, and `unique_ptr` needs the
// complete type to delete it.
InputManager::~InputManager() = default;

void InputManager::OnCreate() {
    if (_instance) {
        Log::PostLog(ESeverity::Warning, "There are several input managers in the scene!");
    } else {
        _instance = this;
        Object().KeepAcrossScenes();
    }
    // The calls below subscribe to actions in these definitions, so they must exist first.
    _inputDefinitions = std::make_unique<InputDefinitions>();
    WatchControlScheme();
    ListenToPointer();
    ListenToCamera();
    ForwardShortcuts();
    LoadAssistant::OnLoadingStartedEvent.Subscribe(this, &InputManager::ForgetPauses);
    LoadAssistant::OnLoadingFinishedEvent.Subscribe(this, &InputManager::EnterMenuIfLoaded);

    // `SetInputMode` does not touch the UI map, so a start in the menu has to enable it here.
    if (_startingInputMode == EInputMode::Menu) {
        EnableUiInput();
    } else {
        _inputDefinitions->Feedback.Enable();
    }
    SetInputMode(_startingInputMode);
}

void InputManager::OnFrame() {
    // Swapping in an empty event first lets each handler run once. One that queues another during
    // the raise puts it into the next frame's event, not the one being raised.
    std::exchange(OnTouchListUpdated, {}).Raise();
}

void InputManager::DelayMethodUntilTouchListUpdated(ActionHandler method, const BoundAction& action) {
    // The action is held by reference, so the handler sees its phase and value as they are when
    // the queue runs, not when it was queued.
    OnTouchListUpdated.Subscribe(this, [this, method, &action] { (this->*method)(action); });
}

void InputManager::Forward(Event<const BoundAction&>& phase, EmptyInputEvent& event) {
    phase.Subscribe(this, [&event] { event.Raise(); });
}

void InputManager::ForwardShortcuts() {
    InputDefinitions& actions = *_inputDefinitions;
    // The pairs hold references, so the subscriptions stay bound to the members after this local
    // table is gone.
    const std::pair<BoundAction&, EmptyInputEvent&> shortcuts[] = {
        {actions.Game.Close, OnGameClosePerformed},
        {actions.Game.ShiftCycle, OnShiftCyclePressed},
        {actions.Game.HintCycleRight, OnHintCycleRightPressed},
        {actions.Game.HintCycleLeft, OnHintCycleLeftPressed},
        {actions.Camera.ResetPosition, OnCameraResetPosition},
        {actions.Camera.TogglePointSpeed, OnTogglePointSpeedPerformed},
        {actions.Tools.ToggleMouseCursorVisibility, OnToggleMouseVisibility},
        {actions.Tools.ToggleUIVisibility, OnToggleUiVisibility},
        {actions.Tools.DoubleGameSpeed, OnDoubleGameSpeed},
        {actions.Tools.HalveGameSpeed, OnHalveGameSpeed},
        {actions.Tools.DoubleCameraSpeed, OnDoubleCameraSpeed},
        {actions.Tools.HalveCameraSpeed, OnHalveCameraSpeed},
        {actions.Feedback.FeedbackOpenAndClose, OnToggleFeedbackReport},
        {actions.Feedback.FeedbackClose, OnTryCloseFeedbackReport},
        {actions.UI.Close, OnWindowClose},
        {actions.UI.MoveLeft, OnMoveLeftPerformed},
        {actions.UI.MoveRight, OnMoveRightPerformed},
        {actions.UI.Submit, OnSubmitPerformed},
        {actions.UI.Cancel, OnCancelPerformed},
        {actions.UI.Apply, OnApplyPerformed},
        {actions.UI.Reset, OnResetPerformed},
        {actions.Architect.Undo, OnUndoPressed},
        {actions.Architect.Redo, OnRedoPressed},
        {actions.Architect.Paste, OnPastePressed},
        {actions.Architect.Cut, OnCutPressed},
        {actions.Architect.Copy, OnCopyPressed},
        {actions.Architect.Mirror, OnMirrorPressed},
        {actions.Architect.Save, OnSavePressed},
        {actions.Architect.Load, OnLoadPressed},
        {actions.Architect.ToggleGridSnap, OnToggleGridSnap},
        {actions.Architect.ToggleGridVisual, OnToggleGridVisual},
        {actions.Architect.Delete, OnDeletePressed},
        {actions.Architect.Close, OnArchitectClosePerformed},
        {actions.Architect.NextPage, OnNextPagePerformed},
        {actions.Architect.PreviousPage, OnPreviousPagePerformed},
    };
    for (const auto& [action, event] : shortcuts) Forward(action.OnPerformed, event);

    actions.UI.Click.OnPerformed.Subscribe(this, [this](const BoundAction& click) {
        if (click.Amount() >= PRESS_POINT) OnUiClickPerformed.Raise();
    });
    // The cancelled phase brings the zero vector; without it listeners would keep the last
    // direction.
    for (auto* phase : {&actions.UI.Navigate.OnPerformed, &actions.UI.Navigate.OnCancelled}) {
        phase->Subscribe(this, [this](const BoundAction& navigate) { OnNavigation.Raise(navigate.Vector()); });
    }
}

bool InputManager::IsInGameplay() const {
    // The second test covers a pause begun in gameplay. `ForgetPauses` resets that field when the
    // pause ends, so an old value cannot linger.
    return _currentInputMode == EInputMode::Gameplay || _inputModeBeforeBeingPaused == EInputMode::Gameplay;
}

void InputManager::SetInputMode(EInputMode newMode) {
    if (newMode == _currentInputMode)
        return Log::PostLog(ESeverity::Info, "Attempted to set input mode to already set mode, ignoring.");

    // Leaving a pause by any route drops its count and its remembered mode. `newMode` is a copy,
    // so it survives this even when `UnpauseInput` passes that very field.
    if (_currentInputMode == EInputMode::Paused) ForgetPauses();
    // The old maps go off before the new ones come on, because gameplay and the editor share the
    // Camera map. The other way round, a change between them would end with that map disabled.
    if (_currentInputMode == EInputMode::Gameplay) DisableGameplayInput();
    if (_currentInputMode == EInputMode::Architect) DisableArchitectInput();
    if (newMode == EInputMode::Gameplay) EnableGameplayInput();
    if (newMode == EInputMode::Architect) EnableArchitectInput();
    _currentInputMode = newMode;
}

void InputManager::PauseInput() {
    // Counted before the test, so that nested pauses count too. Two calls from `Gameplay` give a
    // count of 2, and the second returns before it can overwrite the remembered mode with
    // `Paused`.
    ++_pauseCount;
    if (_currentInputMode == EInputMode::Paused)
        return Log::PostLog(ESeverity::Warning, "Attempted to pause input when it was already paused!");

    _inputModeBeforeBeingPaused = _currentInputMode;
    SetInputMode(EInputMode::Paused);
}

void InputManager::UnpauseInput(bool forced) {
    if (_currentInputMode != EInputMode::Paused) {
        // A holder may unpause after the mode has already moved on; whatever count is left is then
        // void.
        _pauseCount = 0;
        return Log::PostLog(ESeverity::Warning, "Attempted to unpause input when it was not paused!");
    }
    // A scene load zeroes the count while the mode may still be `Paused`, so the subtraction could
    // otherwise give -1.
    const int remaining = std::max(_pauseCount - 1, 0);
    if (remaining == 0 || forced) SetInputMode(_inputModeBeforeBeingPaused);
    // Written last, because leaving the pause zeroes the count. With three pauses held, a plain
    // call leaves 2 and stays paused; a forced one restores the mode and also leaves 2.
    _pauseCount = remaining;
}

void InputManager::ChangePausedInput(EInputMode newMode) {
    // Nothing is stored outside a pause, where `IsInGameplay` would take the value for a paused
    // game.
    if (_currentInputMode == EInputMode::Paused) _inputModeBeforeBeingPaused = newMode;
}

// Whoever holds a pause that a scene load or a change of mode has overtaken may never end it.
void InputManager::ForgetPauses() {
    _pauseCount = 0;
    _inputModeBeforeBeingPaused = EInputMode::Invalid;
}

// The editor's scene sets its own mode, and the only other one is the main menu.
void InputManager::EnterMenuIfLoaded() {
    if (ArchitectInputController::Instance()) return;
    SetInputMode(EInputMode::Menu);
    EnableUiInput();
}

void InputManager::EnableUiInput() {
    _inputDefinitions->UI.Enable();
}

void InputManager::DisableUiInput() {
    if (_currentInputMode != EInputMode::Menu) _inputDefinitions->UI.Disable();
}

void InputManager::EnableArchitectInput() {
    _inputDefinitions->Camera.Enable();
    _inputDefinitions->Architect.Enable();
}

void InputManager::DisableArchitectInput() {
    _inputDefinitions->Camera.Disable();
    _inputDefinitions->Architect.Disable();
}

void InputManager::EnableGameplayInput() {
    _inputDefinitions->Camera.Enable();
    _inputDefinitions->Game.Enable();
}

void InputManager::DisableGameplayInput() {
    _inputDefinitions->Camera.Disable();
    _inputDefinitions->Game.Disable();
}

void InputManager::EnableControllerNavigation() {
    GuiSelection::SetNavigationEnabled(true);
}

void InputManager::DisableControllerNavigation() {
    GuiSelection::SetNavigationEnabled(false);
}

void InputManager::WatchControlScheme() {
    // Without a watcher the scheme stays `None`, and the rest of the setup goes on.
    if (!_input) return Log::PostLog(ESeverity::Error, "No player input was linked to this game object");
    _input->Watch(_inputDefinitions->ControlSchemes());
    _input->OnChanged.Subscribe(this, &InputManager::ControlsChanged);
    // Picks up the scheme already in use, which no change would announce.
    ControlsChanged();
}

void InputManager::ControlsChanged() {
    const EControlScheme scheme = SchemeNamed(_input->CurrentScheme());
    // The new scheme is stored before the event, so listeners that ask `IsUsing` get the new
    // answer. A repeat of the same scheme raises nothing.
    if (std::exchange(_currentControlScheme, scheme) != scheme) OnControlsChanged.Raise(scheme);
}

std::span<const Touch> InputManager::GetAllTouchRecords() const {
    return Devices::Fingers().Touches();
}

std::vector<Touch> InputManager::GetCurrentlyActiveTouches() const {
    std::vector<Touch> touches;
    std::ranges::copy_if(GetAllTouchRecords(), std::back_inserter(touches), &Touch::IsDown);
    return touches;
}

std::optional<Touch> InputManager::TryGetTouch(int index) const {
    for (const Touch& touch : GetAllTouchRecords()) {
        // The index counts only fingers that are down. With one lifted and two down, index 1 skips
        // the lifted one, drops to 0 at the next and returns the last. A negative index finds
        // nothing.
        if (touch.IsDown() && index-- == 0) return touch;
    }
    return std::nullopt;
}

std::optional<Vec2> InputManager::TryGetTouchPosition(int index) const {
    const auto touch = TryGetTouch(index);
    return touch ? std::optional(touch->position) : std::nullopt;
}

std::optional<Vec2> InputManager::TouchCentre() const {
    const std::vector<Touch> touches = GetCurrentlyActiveTouches();
    // Keeps the division below from dividing by zero. Fingers at (100, 200) and (300, 400) give
    // (200, 300).
    if (touches.empty()) return std::nullopt;
    Vec2 sum{};
    for (const Touch& touch : touches) sum += touch.position;
    return sum / static_cast<float>(touches.size());
}

bool InputManager::IsTouchActive() const {
    const InputDefinitions& actions = *_inputDefinitions;
    // The Camera and UI maps each have their own touch actions. The Camera map wins when both are
    // on, here and in `GetTouchLocation`, so that state and position come from the same map.
    return (actions.Camera.IsEnabled() ? actions.Camera.TouchActive : actions.UI.TouchActive).IsPressed();
}

Vec2 InputManager::GetTouchLocation() const {
    const InputDefinitions& actions = *_inputDefinitions;
    return (actions.Camera.IsEnabled() ? actions.Camera.TouchPointerPosition : actions.UI.TouchPointerPosition)
        .Vector();
}

}  // namespace velmora
