/*
 * Switches the tutorial window between a step and the closing message, running the old step's
 * actions on leaving and setting up texts, example and editor on arriving. SetLinkedData,
 * ForgetStep and OnCreate all end in UpdateValues, which rebuilds the view from _linkedData.
 * Pressing next hands over to TutorialHandler. When a window opens or closes, UpdateWindowInput
 * decides anew whether the input behind this one is on.
 */
#include "editor/tools/tutorial/TutorialWindow.h"

#include "core/flow/PlaymodeChanger.h"
#include "core/util/RoutineAssistant.h"
#include "editor/tools/paths/ArchitectPaths.h"
#include "editor/tools/tutorial/TutorialActions.h"
#include "editor/tools/tutorial/TutorialHandler.h"
#include "editor/tools/tutorial/TutorialWindowData.h"
#include "engine/gui/graphics/Text.h"
#include "engine/gui/layout/Rect.h"
#include "input/InputManager.h"
#include "ui/UIButton.h"
#include "ui/windows/UIWindow.h"
#include "ui/windows/WindowBackButton.h"

namespace velmora {

namespace {

constexpr float WIDE_MESSAGE_END = 0.95f;

}  // namespace

void TutorialWindow::Describe(Fields<TutorialWindow>& fields) {
    fields.Add("_nextButton", &TutorialWindow::_nextButton)
        .Add("_messageObject", &TutorialWindow::_messageObject)
        .Add("_nextObject", &TutorialWindow::_nextObject)
        .Add("_skipObject", &TutorialWindow::_skipObject)
        .Add("_parent", &TutorialWindow::_parent)
        .Add("_stepControls", &TutorialWindow::_stepControls)
        .Add("_waitingText", &TutorialWindow::_waitingText)
        .Add("_closeButton", &TutorialWindow::_closeButton)
        .Operation("OnWindowCloseInput", &TutorialWindow::OnWindowCloseInput);
}

void TutorialWindow::SetLinkedData(AssetRef<TutorialWindowData> step) {
    // Returning before LeaveStep means that an ignored call neither runs the old step's actions
    // nor changes what is shown.
    if (_instantiateObjectRoutine) return;
    LeaveStep();
    _linkedData = std::move(step);
    UpdateValues();
}

void TutorialWindow::ForgetStep() {
    // The spawn is stopped first, so that no example arrives beside the closing message. With
    // _linkedData empty, LeaveStep has nothing to run when the window is destroyed later.
    _instantiateObjectRoutine.Stop();
    _linkedData = nullptr;
    UpdateValues();
}

void TutorialWindow::InstantiateObject() {
    if (_linkedData && _linkedData->Object)
        _instantiateObjectRoutine = RoutineAssistant::AssistRoutine(SpawnExample(_linkedData));
}

void TutorialWindow::OnWindowCloseInput() {
    // The key also ends the drawing of a path, which goes on in front of this window. The window hears it first.
    if (!ArchitectPaths::IsAddingPoints()) _closeButton->OnWindowCloseInput();
}

void TutorialWindow::OnCreate() {
    // The message's term and right anchor are taken from the layout first, because UpdateValues
    // overwrites both.
    _closingMessage = _messageObject->CurrentTerm();
    _messageEndBesideExample = Rect::Of(_messageObject->Object()).Anchors().max.x;
    _nextButton->OnPressed.Subscribe(this, &TutorialWindow::OnNextPressed);
    UIWindow::OnWindowOpened.Subscribe(this, &TutorialWindow::UpdateWindowInput);
    UIWindow::OnWindowClosed.Subscribe(this, &TutorialWindow::UpdateWindowInput);
    UpdateValues();
}

void TutorialWindow::LeaveStep() const {
    if (!_linkedData || !TutorialHandler::Instance()) return;
    for (const TutorialAction& action : _linkedData->StartEvent) action.Run();
}

void TutorialWindow::UpdateValues() {
    _parent->DestroyChildren();
    _stepControls->SetActive(static_cast<bool>(_linkedData));
    _messageObject->SetTerm(_linkedData ? _linkedData->Message : _closingMessage);
    SetMessageEnd(_linkedData && _linkedData->Object ? _messageEndBesideExample : WIDE_MESSAGE_END);
    if (!_linkedData) return;

    _nextObject->SetTerm(_linkedData->NextButtonText);
    _skipObject->SetTerm(_linkedData->SkipButtonText);
    InstantiateObject();
    // OnlyUpdateVisual is read here, so it must be set before the step is. Such a step skips the
    // editor's set-up and locks the next button at once.
    OnlyUpdateVisual ? AwaitPlayer() : TutorialActions::SetUp(*_linkedData);
}

void TutorialWindow::SetMessageEnd(float rightAnchor) const {
    Rect& rect = Rect::Of(_messageObject->Object());
    Box anchors = rect.Anchors();
    anchors.max.x = rightAnchor;
    rect.SetAnchors(anchors);
}

// The step is taken by value, so the coroutine keeps its own reference while it waits, whatever
// becomes of _linkedData.
Routine TutorialWindow::SpawnExample(AssetRef<TutorialWindowData> step) {
    co_await Spawn(step->Object, _parent.Get());
}

void TutorialWindow::OnNextPressed() const {
    const auto handler = TutorialHandler::Instance();
    if (!handler || OnlyUpdateVisual) return;
    // The waiting text goes on before the handler is called, so it cannot overwrite the texts of a
    // step that is set during that call.
    if (!_linkedData->CompleteEvent.empty()) AwaitPlayer();
    handler->SubscribeToEvents();
}

void TutorialWindow::AwaitPlayer() const {
    _nextButton->SetInteractable(false);
    _nextObject->SetTerm(_waitingText);
}

// If another window opens in front while the state is Architect, CurrentId no longer names this
// one and the architect input goes off; once this window is current again, the next call turns it
// back on. In other states, input is switched only while its mode is Gameplay.
void TutorialWindow::UpdateWindowInput() const {
    if (GetComponent<UIWindow>()->IsClosing()) return;
    const auto input = InputManager::Instance();
    const bool isCurrent = UIWindow::CurrentId() == EWindowIds::TutorialWindow;
    if (PlaymodeChanger::IsIn(EGameState::Architect)) {
        isCurrent ? input->EnableArchitectInput() : input->DisableArchitectInput();
    } else if (input->CurrentInputMode() == EInputMode::Gameplay) {
        isCurrent ? input->EnableGameplayInput() : input->DisableGameplayInput();
    }
}

}  // namespace velmora
