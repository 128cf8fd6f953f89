/*
 * Puts an object at its start or end position, through a key that outlasts the object's deletion.
 * Move picks the way: at once, or with NeedsDelay in a routine that waits for the object's
 * creation to end. The mover passed along decides between the move with its event and the one
 * without.
 */
#include "editor/tools/history/MoveAction.h"

#include "core/util/Log.h"
#include "core/util/RoutineAssistant.h"
#include "editor/tools/selection/ArchitectMover.h"
#include "map/movement/MovableSub.h"

namespace velmora {

MoveAction::MoveAction(const MovableSub* sub, Vec2 start, Vec2 end)
    : MoveAction(ArchitectObjectReferencer::KeyFor(sub ? &sub->Object() : nullptr), start, end) {}

MoveAction::MoveAction(ObjectKey key, Vec2 start, Vec2 end)
    : StartPosition(start), EndPosition(end), _key(std::move(key)) {
    if (!_key) Log::PostLog(ESeverity::Warning, "MoveAction::Ctor target object was null");
}

void MoveAction::MoveAndTell(MovableSub& movable, Vec2 position) {
    movable.SavedMove(position);
}

void MoveAction::MoveQuietly(MovableSub& movable, Vec2 position) {
    movable.EventlessSavedMove(position);
}

void MoveAction::MoveNow(const ObjectKey& key, Vec2 position, Mover mover) {
    if (!key->Object) return Log::PostLog(ESeverity::Warning, "MoveAction::Redo target object was null");
    auto* movable = key->Object->GetComponent<MovableSub>();
    if (!movable) return Log::PostLog(ESeverity::Warning, "MoveAction::Redo moveableSub was null");
    mover(*movable, position);
    // The end of the move is announced for quiet moves too.
    ArchitectMover::AnnounceMoveEnd(movable->Object());
}

// The key is taken by value, since the routine can outlive the action that started it.
Routine MoveAction::MoveOnceCreated(ObjectKey key, Vec2 position, Mover mover) {
    co_await Until([&] { return !key->IsBeingCreated; });
    // Creation can end without an object, and then the move is dropped without the warning that
    // MoveNow would log.
    if (key->Object) MoveNow(key, position, mover);
}

void MoveAction::Move(Vec2 position, Mover mover) const {
    if (!_key) return;
    if (!NeedsDelay) return MoveNow(_key, position, mover);
    RoutineAssistant::AssistRoutine(MoveOnceCreated(_key, position, mover));
}

}  // namespace velmora
