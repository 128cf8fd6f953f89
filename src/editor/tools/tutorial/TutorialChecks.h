#pragma once

#include "core/flow/GameState.h"
#include "editor/tools/tutorial/TutorialWindowData.h"
#include "map/shifts/ShiftEnums.h"
#include "ui/windows/UIWindow.h"

namespace velmora {

/// Decides whether the player has done what one step asks, from the moment at which they began it.
class TutorialChecks final : public Tracked {
public:
    /// Whether all of them pass. Every one is run, since some take note of how things stood at the first time.
    bool Evaluate(const std::vector<TutorialCheck>& checks);

    // Steps name these in their `CompleteEvent`.
    void SpawnedEntity(int requirement);
    void ChangedTag(const std::string& requirement);
    void WaitForSeconds(float time);
    void OnWindowOpened(EWindowIds requirement);
    void OnWindowClosed(EWindowIds requirement);
    /// One of the step's events has come.
    void CompleteIfNotInitial() { Require(!InitialCheck); }
    void PathEditingFinished(int requirement);
    void GameModeChanged(EGameState requiredState);
    void MirrorActionCreated();
    void OnShift(EShiftMode requiredMode);
    void OnAttachToContainer();
    /// Passes that long after the first of the step's events.
    void OnCameraMoved(float duration);
    void OnObjectSelected(const std::string& name);

    /// A wait is over, which calls for another evaluation.
    Event<> OnDelayComplete;

private:
    void Require(bool condition);
    Routine Delay(float time);

    bool IsComplete = false;
    /// No check of this evaluation has failed.
    bool CanComplete = true;
    bool DelayComplete = false;
    bool InitialCheck = true;
    int _objectCountOnStart = 0;
    RoutineHandle _delayRoutine;
};

}  // namespace velmora
