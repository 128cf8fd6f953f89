#include "editor/tools/history/ActionTracker.h"

#include "characters/containers/ContainableSub.h"
#include "core/util/RoutineAssistant.h"
#include "editor/tools/clipboard/ArchitectClipBoard.h"
#include "editor/tools/history/ContainerLinks.h"
#include "editor/tools/selection/ArchitectMover.h"
#include "map/shifts/Shift.h"

namespace velmora {
namespace {

Routine ShiftAtOnce(EShiftMode mode) {
    Shift::ShiftTo(mode, 0, 0);
    co_await Until([] { return !Shift::IsShifting(); });
    // Objects take up their places for the shift in the frame after it.
    co_await NextFrame();
}

/// An action writes to the shift that is shown, so that has to be the one in which it was made.
Routine ReturnToShift(EShiftMode mode, bool isMultiEdit) {
    if (!Shift::HasAnyShifts()) co_return;
    if (Shift::Mode() != mode) co_await ShiftAtOnce(mode);
    if (Shift::IsMultiEdit() != isMultiEdit) co_await ShiftAtOnce(mode);
}

Routine ObjectsBroughtBack() {
    // A container has its segments once it has started, and its contents are in the draw order soon after.
    constexpr int FRAMES_TO_START = 3;
    if (!ArchitectObjectReferencer::IsCreatingObjects()) co_return;
    co_await Until([] { return !ArchitectObjectReferencer::IsCreatingObjects(); });
    for (int frame = 0; frame < FRAMES_TO_START; ++frame) co_await NextFrame();
}

}  // namespace

void ActionTracker::RegisterAction(TrackedActionGroup group) {
    if (group.GroupedActions().empty()) return;
    _step.Stop();
    _trackedActions.resize(_nextActionIdx);
    if (_trackedActions.size() == MAX_TRACKED_ACTIONS) _trackedActions.pop_front();

    const auto added = std::make_shared<const TrackedActionGroup>(std::move(group));
    _trackedActions.push_back(added);
    _nextActionIdx = _trackedActions.size();
    OnActionAdded.Raise(added.get());
}

void ActionTracker::Perform(ActionList actions) {
    TrackedActionGroup group(std::move(actions));
    {
        // A thing that moves before its container must not be found beside where the container was.
        const ContainableSub::MovesTogether together;
        group.Redo();
    }
    RegisterAction(std::move(group));
}

void ActionTracker::MarkAsPlacement() {
    if (!_trackedActions.empty()) _placement = _trackedActions.back();
}

void ActionTracker::WithdrawPlacement() {
    if (!UndoAllowed() || RedoAllowed() || _trackedActions.back() != _placement.lock()) return;
    _trackedActions.pop_back();
    --_nextActionIdx;
    OnActionsRemoved.Raise(nullptr);
}

void ActionTracker::Undo() {
    if (IsBusy()) return;
    ArchitectMover::StopMoving();
    if (UndoAllowed()) _step = RoutineAssistant::AssistRoutine(UndoInItsShift(_trackedActions[_nextActionIdx - 1]));
}

void ActionTracker::Redo() {
    if (IsBusy()) return;
    ArchitectMover::StopMoving();
    if (RedoAllowed()) _step = RoutineAssistant::AssistRoutine(RedoInItsShift(_trackedActions[_nextActionIdx]));
}

void ActionTracker::ClearTrackedActions() {
    _step.Stop();
    _trackedActions.clear();
    _nextActionIdx = 0;
    ++_generation;
    OnActionsRemoved.Raise(nullptr);
}

bool ActionTracker::IsBusy() {
    return _step || Shift::IsShifting() || ArchitectClipBoard::IsPasting() ||
           ArchitectObjectReferencer::IsCreatingObjects();
}

Routine ActionTracker::UndoInItsShift(Groups::value_type group) {
    co_await ReturnToShift(group->Mode(), group->IsMultiEdit());
    --_nextActionIdx;
    group->Undo();
    OnActionUndo.Raise(group.get());
    co_await ObjectsBroughtBack();
    group->LinksBefore().Restore();
}

Routine ActionTracker::RedoInItsShift(Groups::value_type group) {
    co_await ReturnToShift(group->Mode(), group->IsMultiEdit());
    ++_nextActionIdx;
    group->Redo();
    OnActionRedo.Raise(group.get());
    co_await ObjectsBroughtBack();
    group->LinksAfter().Restore();
}

}  // namespace velmora
