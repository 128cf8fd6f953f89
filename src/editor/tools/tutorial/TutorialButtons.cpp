#include "editor/tools/tutorial/TutorialButtons.h"

#include "core/util/RoutineAssistant.h"
#include "editor/tools/tutorial/TutorialHandler.h"
#include "map/shifts/Shift.h"
#include "ui/widgets/SmallButtons.h"
#include "ui/windows/UIWindow.h"

namespace velmora {

namespace {

/// None for a second click on a window that is animating away, which is not meant for the next step.
Ref<TutorialHandler> HandlerFor(const Component& button) {
    const auto* const window = button.GetComponentAbove<UIWindow>();
    return window && window->IsClosing() ? nullptr : TutorialHandler::Instance();
}

}  // namespace

void StartTutorialButton::Describe(Fields<StartTutorialButton>& fields) {
    fields.Add("_tutorialHandlerReference", &StartTutorialButton::_tutorialHandlerReference)
        .Add("_startSection", &StartTutorialButton::_startSection)
        .Add("_isWindow", &StartTutorialButton::_isWindow)
        .Add("_onTutorialStarted", &StartTutorialButton::_onTutorialStarted);
}

void StartTutorialButton::OnPressed() {
    if (UIWindow::IsAnyOpen() && UIWindow::CurrentId() == EWindowIds::TutorialWindow) return;
    if (const auto handler = TutorialHandler::Instance()) return handler->ReopenWindow();
    if (!_instantiationRoutine) _instantiationRoutine = RoutineAssistant::AssistRoutine(CreateHandler(this));
}

void StartTutorialButton::OnCreate() {
    TutorialHandler::OnTutorialAwake.Subscribe(this, &StartTutorialButton::OnTutorialAwake);
}

Routine StartTutorialButton::CreateHandler(Ref<StartTutorialButton> button) {
    button->_pressed = true;
    const Ref<SceneObject> handler = co_await Spawn(button->_tutorialHandlerReference);
    if (!button) co_return;
    button->_pressed = false;
    if (handler) button->_onTutorialStarted.Raise();
}

void StartTutorialButton::OnTutorialAwake() const {
    if (_pressed) TutorialHandler::Instance()->StartSection = _startSection;
    if (_isWindow && UIWindow::IsAnyOpen()) UIWindow::Back();
}

void SkipTutorialButton::OnPressed() {
    if (const auto handler = HandlerFor(*this)) handler->SkipSection();
}

void GoBackTutorialButton::OnPressed() {
    if (const auto handler = HandlerFor(*this)) handler->OpenPreviousWindow();
}

void SetInteractableDuringTutorial::Describe(Fields<SetInteractableDuringTutorial>& fields) {
    fields.Add("_isInteractable", &SetInteractableDuringTutorial::_isInteractable);
}

void SetInteractableDuringTutorial::OnStart() {
    TutorialHandler::OnTutorialStart.Subscribe(this, &SetInteractableDuringTutorial::OnTutorialStart);
}

void SetInteractableDuringTutorial::OnTutorialStart() {
    TutorialHandler::OnTutorialEnd.Subscribe(this, &SetInteractableDuringTutorial::OnTutorialEnd);
    // A tutorial whose window the player has closed is out of sight, and must not keep the button from them.
    TutorialHandler::OnTutorialWindowClosed.Subscribe(this, &SetInteractableDuringTutorial::Restore);
    TutorialHandler::OnTutorialWindowReopened.Subscribe(this, &SetInteractableDuringTutorial::Force);
    Force();
}

void SetInteractableDuringTutorial::OnTutorialEnd() {
    TutorialHandler::OnTutorialEnd.Unsubscribe(this);
    TutorialHandler::OnTutorialWindowClosed.Unsubscribe(this);
    TutorialHandler::OnTutorialWindowReopened.Unsubscribe(this);
    Restore();
}

void SetInteractableDuringTutorial::Force() {
    if (std::exchange(_forced, true)) return;
    // A tutorial that is shown again before the shift has ended takes the button as it is now, and a button that a
    // shift in play has greyed out as the shift will leave it.
    _restoring.Stop();
    _wasInteractable = _linkedButton->IsInteractableAfterShift();
    _linkedButton->SetInteractable(_heard = _isInteractable);
    _linkedButton->OnInteractableChanged.Subscribe(this, &SetInteractableDuringTutorial::Hear);
}

void SetInteractableDuringTutorial::Hear(bool interactable) {
    // A shift greys a button and gives it back, and a button says again what it was at the end of a shift: neither is
    // a change of anybody's, and taking it for one would bring back the tutorial's own state once the tutorial is over.
    const bool restated = interactable == std::exchange(_heard, interactable);
    if (!restated && !_linkedButton->IsSetForShift()) _wasInteractable = interactable;
}

void SetInteractableDuringTutorial::Restore() {
    if (!std::exchange(_forced, false)) return;
    _linkedButton->OnInteractableChanged.Unsubscribe(this);
    _linkedButton->SetInteractable(_wasInteractable);
    // A shift that is under way gives the button back the state that it had when the shift began, in the tutorial.
    if (Shift::IsShifting()) _restoring = StartRoutine(RestoreAfterShift());
}

Routine SetInteractableDuringTutorial::RestoreAfterShift() {
    co_await Until([] { return !Shift::IsShifting(); });
    if (_linkedButton->IsInteractable() == _isInteractable) _linkedButton->SetInteractable(_wasInteractable);
}

void ActivateFlipFlopTutorial::Describe(Fields<ActivateFlipFlopTutorial>& fields) {
    fields.Add("_shouldBeFlip", &ActivateFlipFlopTutorial::_shouldBeFlip);
}

void ActivateFlipFlopTutorial::OnCreate() {
    TutorialHandler::OnTutorialStart.Subscribe(this, &ActivateFlipFlopTutorial::OnTutorialStart);
}

void ActivateFlipFlopTutorial::OnTutorialStart() {
    TutorialHandler::OnTutorialStart.Unsubscribe(this);
    auto* const button = RequireComponent<FlipFlopButton>();
    if (button->Flipped() == _shouldBeFlip) button->InvokeCallbacks();
}

}  // namespace velmora
