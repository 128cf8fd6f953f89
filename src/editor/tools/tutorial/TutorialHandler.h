#pragma once

#include "core/assets/Dictionaries.h"
#include "core/flow/GameState.h"
#include "editor/tools/tutorial/TutorialActions.h"
#include "editor/tools/tutorial/TutorialEvents.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

namespace velmora {

class TutorialStep;
class TutorialWindow;
class TutorialWindowData;
class UIWindow;

/// Exists while the editor's tutorial runs. It walks the sections and their steps, and opens a window for each.
class TutorialHandler final : public Component {
public:
    using TutorialEvent = Event<>;
    /// The window is none if it has been closed.
    using TutorialPhaseEvent = Event<TutorialWindow*, ETutorialEventsToSubscribe>;

    static void Describe(Fields<TutorialHandler>& fields);

    static Ref<TutorialHandler> Instance() { return _instance; }
    /// The player has done that. It has the running step evaluated if that is the one thing which the step waits for.
    static void Report(ETutorialEventsToSubscribe deed);

    static inline TutorialEvent OnTutorialAwake;
    static inline TutorialEvent OnTutorialStart;
    static inline TutorialEvent OnTutorialEnd;
    /// The player, or a change of the game state, has closed the window while the tutorial goes on.
    static inline TutorialEvent OnTutorialWindowClosed;
    /// A window of the tutorial is shown again after that.
    static inline TutorialEvent OnTutorialWindowReopened;
    static inline TutorialPhaseEvent OnTutorialStartPhase;
    static inline TutorialPhaseEvent OnTutorialEndPhase;

    TutorialHandler();
    ~TutorialHandler() override;

    Ref<TutorialWindow> CurrentWindow() const { return _tutorialWindow; }

    /// Begins the step that is shown, unless that has happened.
    void SubscribeToEvents();
    void OpenNextWindow();
    void OpenPreviousWindow();
    /// Lands on the second step of the next section, since the first only announces it.
    void SkipSection();
    void ReopenWindow() { OpenTutorialWindow(); }

    std::vector<ListWrapper<AssetRef<TutorialWindowData>>> TutorialData;
    int StartSection = 1;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    void OnPlaymodeChanged(EGameState prevState, EGameState newState);
    void OnWindowClosed();

    /// Zero for a section that does not exist.
    int StepCount(int section) const;
    bool IsAtStep() const { return _currentIndex < StepCount(_currentSection); }
    AssetRef<TutorialWindowData> PreviousStep() const;
    void UpdateSection();
    bool MoveToPreviousSection();

    void OpenTutorialWindow();
    Routine ReplaceWindow();
    void WindowOpenedCallback(UIWindow* window);
    void UnSubscribeFromEvents();
    void CloseTutorial();
    void TutorialComplete();

    static inline Ref<TutorialHandler> _instance;

    AssetRef<Template> _tutorialWindowMobileRef;

    Ref<TutorialWindow> _tutorialWindow;
    int _currentIndex = 0;
    int _currentSection = 0;
    /// From when it is shown until it ends.
    AssetRef<TutorialWindowData> _shownStep;
    /// The catalogue's tags as the shown step's set-up left them, for a window that shows that step again.
    TutorialActions::TagButtons _tagsOfShownStep;
    /// From when it is begun until it ends.
    std::unique_ptr<TutorialStep> _runningStep;
    RoutineHandle _replacement;
    /// Its window has been closed, and not by the tutorial itself.
    bool _windowClosed = false;
};

}  // namespace velmora
