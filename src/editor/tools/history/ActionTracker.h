#pragma once

#include <deque>

#include "editor/tools/history/TrackedAction.h"
#include "engine/base/Event.h"
#include "engine/scene/Routine.h"

namespace velmora {

/// The editor's undo history. It belongs to the open map, and is emptied when another takes its place.
class ActionTracker {
public:
    using OnActionEvent = Event<const TrackedActionGroup*>;
    using Groups = std::deque<std::shared_ptr<const TrackedActionGroup>>;

    static constexpr std::size_t MAX_TRACKED_ACTIONS = 20;

    // A step without actions is ignored, since it would cost the player what can be redone.
    static void RegisterAction(TrackedActionGroup group);
    static void RegisterAction(ActionList actions) { RegisterAction(TrackedActionGroup(std::move(actions))); }
    static void RegisterAction(std::unique_ptr<TrackedAction> action) {
        RegisterAction(TrackedActionGroup(std::move(action)));
    }
    /// Makes the changes, and registers them as one step.
    static void Perform(ActionList actions);

    /// The latest step only brought in what the player now carries, and goes again if that is dropped.
    static void MarkAsPlacement();
    /// Forgets the marked step without undoing it, unless another has followed.
    static void WithdrawPlacement();

    // Both first return to the shift in which the step was made. They do nothing while the map is still changing.
    static void Undo();
    static void Redo();
    static bool UndoAllowed() { return _nextActionIdx > 0; }
    static bool RedoAllowed() { return _nextActionIdx < _trackedActions.size(); }

    /// Oldest first.
    static const Groups& TrackedActions() { return _trackedActions; }
    static void ClearTrackedActions();
    /// Counts the clearings. Work that outlasts one was meant for a map that is no longer there.
    static int Generation() { return _generation; }

    static inline OnActionEvent OnActionAdded;
    static inline OnActionEvent OnActionUndo;
    static inline OnActionEvent OnActionRedo;
    /// Carries no group.
    static inline OnActionEvent OnActionsRemoved;

private:
    static bool IsBusy();
    static Routine UndoInItsShift(Groups::value_type group);
    static Routine RedoInItsShift(Groups::value_type group);

    static inline Groups _trackedActions;
    static inline std::size_t _nextActionIdx = 0;
    static inline std::weak_ptr<const TrackedActionGroup> _placement;
    static inline int _generation = 0;
    static inline RoutineHandle _step;
};

}  // namespace velmora
