/*
 * Turns clicks, taps, pen strokes and editor drags into events that carry a world point. Handlers
 * pass a screen point through `HandleScreenPosition`, which records the point and whether the
 * interface was hit, and mostly hand the result to `Deliver`. An editor press is remembered when
 * it starts, becomes a drag at the first pointer move off the interface, and ends in `EndDrag`,
 * whether by click, cancel or released hold. `_startedDrag` and `_clickedWithModifier` keep one
 * press from counting twice.
 */
#include "engine/gui/canvas/Canvas.h"
#include "engine/input/Devices.h"
#include "input/InputDefinitions.h"
#include "input/InputManager.h"
#include "play/camera/CameraController.h"
#include "ui/UIAssistant.h"

namespace velmora {

void InputManager::ListenToPointer() {
    GameActions& game = _inputDefinitions->Game;
    game.PointerClick.OnPerformed.Subscribe(this, &InputManager::PointerClick);
    game.TapInteract.OnPerformed.Subscribe(this, [this](const BoundAction& action) {
        DelayMethodUntilTouchListUpdated(&InputManager::GameplayTapImpl, action);
    });
    game.PenInteract.OnPerformed.Subscribe(this, &InputManager::PenDown);
    game.PenInteract.OnCancelled.Subscribe(this, &InputManager::PenUp);

    ArchitectActions& editor = _inputDefinitions->Architect;
    editor.PointerClick.OnStarted.Subscribe(this, &InputManager::ArchitectPressStarted);
    editor.PointerClick.OnPerformed.Subscribe(this, &InputManager::ArchitectPointerClick);
    // A short press can also end without a click, when a window opens or the game loses the focus.
    editor.PointerClick.OnCancelled.Subscribe(this, [this](const BoundAction& click) {
        // A press held too long for a click is cancelled while the button is still down, and its
        // drag must go on.
        if (!click.IsPressed()) EndDrag();
    });
    // Marks a long press, whose drag is ended by the release of the hold.
    editor.PointerHold.OnPerformed.Subscribe(this, [this] { _isHolding = true; });
    editor.PointerHold.OnCancelled.Subscribe(this, &InputManager::ArchitectPointerHoldStopped);

    Forward(editor.MultiSelectPointerClick.OnStarted, OnMultiSelectPointerClickStart);
    editor.MultiSelectPointerClick.OnPerformed.Subscribe(this,
                                                         [this] { ArchitectModifierClick(OnMultiSelectPointerClick); });
    Forward(editor.MultiSelectPointerClick.OnCancelled, OnMultiSelectPointerClickStopped);
    Forward(editor.DeselectPointerClick.OnStarted, OnDeselectPointerClickStart);
    editor.DeselectPointerClick.OnPerformed.Subscribe(this, [this] { ArchitectModifierClick(OnDeselectPointerClick); });
    Forward(editor.DeselectPointerClick.OnCancelled, OnDeselectPointerClickStopped);

    editor.OpenObjectiveWindow.OnPerformed.Subscribe(this, &InputManager::ArchitectMiddleMousePerformed);
    editor.OpenContextMenu.OnPerformed.Subscribe(this, &InputManager::ArchitectContextMenu);
    _inputDefinitions->Camera.PointerPosition.OnPerformed.Subscribe(this, &InputManager::OnPointerMove);
}

bool InputManager::IsOverInterface(Vec2 screenPoint) {
    const auto canvas = UIAssistant::Canvas();
    return canvas && canvas->IsHit(screenPoint);
}

std::optional<Vec2> InputManager::HandleScreenPosition(Vec2 screenPoint, EPointerTest test) {
    _pointerPosition = screenPoint;
    // Both fields are set before any event is raised, so listeners can read them.
    // `IgnoreInterface` clears the flag even when the point lies over the interface.
    _hitUI = test != EPointerTest::IgnoreInterface && IsOverInterface(screenPoint);
    if (_hitUI) {
        if (test == EPointerTest::Click) OnUIClicked.Raise();
        // This zero looks like a real world point, so callers that care must check `_hitUI`. An
        // empty result means that there is no camera.
        return Vec2();
    }
    const auto camera = CameraController::MainCamera();
    return camera ? std::optional(camera->ScreenToWorld(screenPoint)) : std::nullopt;
}

std::optional<Vec2> InputManager::HandlePointerPosition(EPointerTest test) {
    return HandleScreenPosition(Devices::Mouse().Position(), test);
}

template <class PointEvent>
void InputManager::Deliver(const PointEvent& event, std::optional<Vec2> position) {
    if (!position) return;
    // `_hitUI` belongs to the test that produced `position`, so no other test may come between the
    // two. Over the interface the event is still raised, with zero, but nothing is aimed at.
    if (!_hitUI) OnPointerAimed.Raise(*position);
    event.Raise(*position);
}

void InputManager::PointerClick() {
    Deliver(OnPointerClick, HandlePointerPosition(EPointerTest::Click));
}

void InputManager::GameplayTapImpl(const BoundAction&) {
    // A tap shows only once its finger has lifted, so the full records are needed here. A second
    // finger in the list, down or just lifted, rules the tap out.
    const auto touches = GetAllTouchRecords();
    if (touches.size() != 1 || !touches.front().isTap) return;
    Deliver(OnTouchTap, HandleScreenPosition(touches.front().position, EPointerTest::Click));
}

void InputManager::PenDown() {
    // Only the side effects matter here: the pointer position, the hit flag and a possible
    // `OnUIClicked`. The tap itself is raised by `PenUp`.
    HandleScreenPosition(Devices::Pen().Position(), EPointerTest::Click);
    _penTapTimeStamp = Time::UnscaledNow();
}

void InputManager::PenUp() {
    // Switching the map off cancels the action too.
    if (Devices::Pen().IsDown() || Time::UnscaledNow() >= _penTapTimeStamp + TAP_SECONDS) return;
    Deliver(OnTouchTap, HandleScreenPosition(Devices::Pen().Position(), EPointerTest::Click));
}

void InputManager::ArchitectPressStarted() {
    // An earlier press that was held with a modifier never became the click that would have cleared this.
    const ArchitectActions& editor = _inputDefinitions->Architect;
    _clickedWithModifier = editor.MultiSelectPointerClick.IsPressed() || editor.DeselectPointerClick.IsPressed();
    _pressPosition = Devices::Mouse().Position();
    OnArchitectPressStarted.Raise();
}

void InputManager::ArchitectPointerClick() {
    // Read before `EndDrag` clears it, as a click that finishes a drag must not also count as a
    // click on the map.
    const bool wasDrag = _startedDrag;
    EndDrag();
    if (std::exchange(_clickedWithModifier, false)) return;

    // `HitUI` stays as it is, since setting it would end a placement that this very click begins.
    _pointerPosition = Devices::Mouse().Position();
    if (IsOverInterface(_pointerPosition)) return OnUIClicked.Raise();
    if (!wasDrag) Deliver(OnPointerClickArchitect, HandlePointerPosition(EPointerTest::IgnoreInterface));
}

void InputManager::ArchitectModifierClick(const InputVector2Value& event) {
    // Set before the event, and cleared by the plain click that it swallows or by the next press.
    _clickedWithModifier = true;
    Deliver(event, HandlePointerPosition(EPointerTest::Click));
}

void InputManager::ArchitectMiddleMousePerformed() {
    Deliver(OnMiddleMousePressed, HandlePointerPosition(EPointerTest::Click));
}

void InputManager::ArchitectContextMenu() {
    // The interface is ignored, so the world point under the pointer is delivered even where a
    // window covers it.
    Deliver(OnSecondaryPointerClick, HandlePointerPosition(EPointerTest::IgnoreInterface));
}

void InputManager::OnPointerMove() {
    // With no press, or while the click event is overridden, a move only updates the pointer
    // position, and no drag begins or advances.
    if (!_inputDefinitions->Architect.PointerClick.IsPressed() || OnPointerClickArchitect.IsOverride()) {
        if (!_startedDrag) HandlePointerPosition(EPointerTest::IgnoreInterface);
        return;
    }
    if (!_startedDrag) BeginDrag();
    // Still false when the press lies over the interface; the next move then tries again.
    if (!_startedDrag) return;
    if (const auto position = HandlePointerPosition(EPointerTest::IgnoreInterface))
        OnArchitectHoldDrag.Raise(*position);
}

void InputManager::BeginDrag() {
    // A quick hand has left a small object by its first move, yet means to grab what it pressed on.
    const Vec2 start = std::exchange(_pressPosition, std::nullopt).value_or(Devices::Mouse().Position());
    Deliver(OnArchitectHoldDragStarted, HandleScreenPosition(start, EPointerTest::Hover));
    _startedDrag = !_hitUI;
    _dragStartOnUI = _hitUI;
}

void InputManager::ArchitectPointerHoldStopped() {
    // The drag of a shorter press is ended by its click, which must know that there was one.
    if (std::exchange(_isHolding, false)) EndDrag();
}

void InputManager::EndDrag() {
    // Clearing the flag first makes a second call harmless, so click, cancel and hold may all end
    // the same drag and the stop event comes once.
    if (!std::exchange(_startedDrag, false)) return;
    if (const auto position = HandlePointerPosition(EPointerTest::IgnoreInterface))
        OnArchitectHoldDragStopped.Raise(*position);
}

}  // namespace velmora
