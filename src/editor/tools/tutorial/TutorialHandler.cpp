/*
 * Walks a position, made of a section and an index, through TutorialData and replaces the
 * tutorial's window at each move. Opening the window fixes the shown step, SubscribeToEvents
 * begins it, and its completion leads to OpenNextWindow, which ends it and asks for the next
 * window. The shown and the running step are kept apart from the position, so a closed window can
 * come back without restarting a step that has begun. A tutorial that ends goes through
 * TutorialComplete, while OnDestroy handles one that is destroyed in the middle.
 */
#include "editor/tools/tutorial/TutorialHandler.h"

#include "core/flow/PlaymodeChanger.h"
#include "core/util/Log.h"
#include "editor/tools/tutorial/TutorialActions.h"
#include "editor/tools/tutorial/TutorialStep.h"
#include "editor/tools/tutorial/TutorialWindow.h"
#include "map/files/MapSerializer.h"
#include "ui/windows/UIWindow.h"

namespace velmora {

// Defined here because the unique_ptr member needs the complete TutorialStep, which the header
// only declares.
TutorialHandler::TutorialHandler() = default;
TutorialHandler::~TutorialHandler() = default;

void TutorialHandler::Describe(Fields<TutorialHandler>& fields) {
    fields.Add("_tutorialWindowMobileRef", &TutorialHandler::_tutorialWindowMobileRef)
        .Add("TutorialData", &TutorialHandler::TutorialData)
        .Add("StartSection", &TutorialHandler::StartSection);
}

void TutorialHandler::Report(ETutorialEventsToSubscribe deed) {
    // _shownStep is set whenever _runningStep is. The comparison is of the whole value, so a step
    // that waits for two flags is not evaluated here.
    if (_instance && _instance->_runningStep && _instance->_shownStep->EventsToSubscribeTo == deed)
        _instance->_runningStep->CheckComplete();
}

void TutorialHandler::SubscribeToEvents() {
    if (!_shownStep || _runningStep) return;
    _runningStep = std::make_unique<TutorialStep>(_shownStep);
    _runningStep->OnCompleted.Subscribe(this, &TutorialHandler::OpenNextWindow);
    OnTutorialStartPhase.Raise(_tutorialWindow, _shownStep->EventsToSubscribeTo);
    // Comes last, since a step without checks completes here at once, and OpenNextWindow then
    // destroys _runningStep.
    _runningStep->CheckComplete();
}

void TutorialHandler::OpenNextWindow() {
    UnSubscribeFromEvents();
    UpdateSection();
    if (!IsAtStep()) return TutorialComplete();
    // May go one past the section's last step, which UpdateSection puts right once the window has
    // opened. In a section of 3 steps, index 2 becomes 3 here and then 0 in the next section.
    ++_currentIndex;
    OpenTutorialWindow();
}

void TutorialHandler::OpenPreviousWindow() {
    if (_currentIndex > 0) {
        --_currentIndex;
    } else if (!MoveToPreviousSection()) {
        return TutorialComplete();
    }
    // Ends the step held in _shownStep, so it does not matter that the position has already moved.
    UnSubscribeFromEvents();
    OpenTutorialWindow();
}

void TutorialHandler::SkipSection() {
    _currentIndex = 0;
    ++_currentSection;
    OpenNextWindow();
}

void TutorialHandler::OnCreate() {
    // A second handler leaves before it subscribes to anything, and its OnDestroy does nothing
    // because it is not the instance.
    if (_instance) return Object().Destroy();
    _instance = this;
    PlaymodeChanger::OnChangePlaymode.Subscribe(this, &TutorialHandler::OnPlaymodeChanged);
    UIWindow::OnWindowClosed.Subscribe(this, &TutorialHandler::OnWindowClosed);
    if (const auto serializer = MapSerializer::Instance())
        serializer->OnMapLoadStarted.Subscribe(this, &TutorialHandler::CloseTutorial);
    // Raised before OnStart reads StartSection, so that a pressed StartTutorialButton can still
    // set it.
    OnTutorialAwake.Raise();
}

void TutorialHandler::OnStart() {
    OnTutorialStart.Raise();
    _currentSection = StartSection;
    OpenTutorialWindow();
}

void TutorialHandler::OnDestroy() {
    if (_instance != this) return;
    // The scene is being left in the middle of the tutorial, and the clipboard's lock would outlast it.
    _instance = nullptr;
    TutorialActions::ReleaseEditor();
}

void TutorialHandler::OnPlaymodeChanged(EGameState prevState, EGameState newState) {
    if (newState == EGameState::Architect && prevState != newState) ReopenWindow();
}

void TutorialHandler::OnWindowClosed() {
    // The window that a change of step closes is followed by the next one, and the tutorial is not left meanwhile.
    if (_windowClosed || _replacement) return;
    if (_tutorialWindow && !_tutorialWindow->GetComponent<UIWindow>()->IsClosing()) return;
    _windowClosed = true;
    OnTutorialWindowClosed.Raise();
}

int TutorialHandler::StepCount(int section) const {
    const bool exists = section >= 0 && section < std::ssize(TutorialData);
    return exists ? static_cast<int>(TutorialData[section].List.size()) : 0;
}

AssetRef<TutorialWindowData> TutorialHandler::PreviousStep() const {
    if (_currentIndex > 0) return TutorialData[_currentSection][_currentIndex - 1];
    const int section = _currentSection - 1;
    return section >= 1 && StepCount(section) > 0 ? TutorialData[section].List.back() : nullptr;
}

void TutorialHandler::UpdateSection() {
    while (_currentSection < std::ssize(TutorialData) && !IsAtStep()) {
        _currentIndex -= StepCount(_currentSection++);
        if (IsAtStep() && !TutorialData[_currentSection][_currentIndex]->ShowOnMobile()) {
            _currentIndex = 0;
            ++_currentSection;
        }
    }
}

bool TutorialHandler::MoveToPreviousSection() {
    while (--_currentSection > StartSection) {
        _currentIndex = StepCount(_currentSection) - 1;
        if (TutorialData[_currentSection][_currentIndex]->ShowOnMobile()) return true;
    }
    return false;
}

void TutorialHandler::OpenTutorialWindow() {
    // A request made while a replacement is waiting can be dropped, since WindowOpenedCallback
    // reads the position only when the window is there.
    if (!_replacement && !IsDestroyed()) _replacement = StartRoutine(ReplaceWindow());
}

Routine TutorialHandler::ReplaceWindow() {
    // The deed that ends a step may be about to open or close a window of its own, and only the top one can be closed.
    co_await NextFrame();
    const auto isOnTop = [this] {
        return _tutorialWindow && UIWindow::Top() == _tutorialWindow->GetComponent<UIWindow>();
    };
    co_await Until([&] { return !UIWindow::IsOpening() && (!UIWindow::IsAnyOpen() || isOnTop()); });
    if (isOnTop()) UIWindow::Back();
    co_await Until([this] { return !_tutorialWindow && !UIWindow::IsOpening(); });

    UIWindow::Open(_tutorialWindowMobileRef, true, this, &TutorialHandler::WindowOpenedCallback);
    // Keeps _replacement occupied until the window is there, so that no second one is asked for
    // meanwhile.
    co_await Until([] { return !UIWindow::IsOpening(); });
}

void TutorialHandler::WindowOpenedCallback(UIWindow* window) {
    // From here on a change of step needs a window of its own.
    _replacement.Stop();
    _tutorialWindow = window->GetComponent<TutorialWindow>();
    if (!_tutorialWindow) return;
    if (std::exchange(_windowClosed, false)) OnTutorialWindowReopened.Raise();
    // A step that has begun goes on with its checks as they are, and the window merely shows the
    // step before it.
    if (_runningStep) {
        _tutorialWindow->OnlyUpdateVisual = true;
        return _tutorialWindow->SetLinkedData(PreviousStep());
    }
    UpdateSection();
    if (!IsAtStep()) return TutorialComplete();
    const AssetRef<TutorialWindowData> step = TutorialData[_currentSection][_currentIndex];
    // A step that is shown again after its window was closed is set up as it was when it began, whatever the player
    // has chosen in the catalogue meanwhile.
    const bool isResumed = std::exchange(_shownStep, step) == step;
    // _shownStep must be set by now, since SubscribeToEvents does nothing without it.
    _tutorialWindow->SetLinkedData(step);
    if (_instance != this) return;
    if (isResumed) return TutorialActions::PressOnly(_tagsOfShownStep);
    _tagsOfShownStep = TutorialActions::PressedTags();
}

void TutorialHandler::UnSubscribeFromEvents() {
    _runningStep.reset();
    // Emptied before the listeners and the stop actions run, so that a second call, such as the
    // one from TutorialComplete, does not repeat them.
    const AssetRef<TutorialWindowData> step = std::exchange(_shownStep, nullptr);
    if (!step) return;
    OnTutorialEndPhase.Raise(_tutorialWindow, step->EventsToSubscribeTo);
    for (const TutorialAction& action : step->StopEvent) action.Run();
}

void TutorialHandler::CloseTutorial() {
    if (UIWindow::IsAnyOpen()) UIWindow::Back();
    TutorialComplete();
}

void TutorialHandler::TutorialComplete() {
    if (_instance != this) return;
    UnSubscribeFromEvents();
    // Cleared before the rest, so that listeners of OnTutorialEnd find no instance, and a second
    // call or OnDestroy does nothing.
    _instance = nullptr;
    if (const auto window = std::exchange(_tutorialWindow, nullptr)) window->ForgetStep();
    TutorialActions::RemoveOldTags();
    TutorialActions::ReleaseEditor();
    OnTutorialEnd.Raise();
    Log::PostLog(ESeverity::Info, "Tutorial reached the end, self destructing");
    Object().Destroy();
}

}  // namespace velmora
