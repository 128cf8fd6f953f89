/*
 * Moves the selected objects with the pointer, one move at a time, with its state shared by the
 * whole class. StartMoving picks up the selection, UpdateMove places it for a pointer position,
 * and StopMoving clears the state, tells the objects and registers the result with the history. A
 * carried move is driven by OnPhysicsStep and ended by a click; for a drag, the caller makes these
 * calls.
 */
#include "editor/tools/selection/ArchitectMover.h"

#include "characters/containers/ContainableSub.h"
#include "core/util/Log.h"
#include "editor/tools/grid/ArchitectGrid.h"
#include "editor/tools/history/ActionTracker.h"
#include "editor/tools/history/ContainerLinks.h"
#include "editor/tools/history/MoveAction.h"
#include "editor/tools/selection/ArchitectSelector.h"
#include "editor/tools/selection/EditorPointer.h"
#include "engine/base/Fetch.h"
#include "input/InputManager.h"
#include "map/movement/MovableSub.h"
#include "play/camera/CameraController.h"

namespace velmora {

void ArchitectMover::StartMoving(bool moveOnUpdate, bool tracked) {
    // A second call during a move keeps the objects, offsets and tracking of the first, but can
    // still turn a drag into carrying.
    if (_movableObjects.empty()) {
        PickUpSelection();
        if (_movableObjects.empty()) return;
        _isTracked = tracked;
        _linksAtPickUp = std::make_shared<ContainerLinks>();
    }
    OnMoveStart.Raise();
    _moveActive = true;
    if (moveOnUpdate && !_moveOnUpdate) StartCarrying();
}

void ArchitectMover::UpdateMove(Vec2 pointer) {
    const auto camera = CameraController::Instance();
    // A thing that moves before its container must not be found beside where the container was.
    const ContainableSub::MovesTogether together;
    // By index, since a listener to a move may end it.
    for (std::size_t index = 0; index < _movableObjects.size(); ++index) {
        FetchAhead(index);
        // A copy, because a listener that ends the move clears the list, and a reference into it
        // would dangle.
        const Moved moved = _movableObjects[index];
        if (!moved.movable) {
            Log::PostLog(ESeverity::Warning,
                         "ArchitectMover.UpdateMove :: Found a null movable while updating my move, watch out!");
            continue;
        }
        // The offset keeps the spot by which an object was grabbed. Grabbed at (5, 5) while
        // standing at (3, 4), it has the offset (2, 1), so a pointer at (8, 5) asks for (6, 4)
        // before bounds and grid are applied.
        moved.movable->SavedMove(
            ArchitectGrid::SnapIfEnabled(camera->CheckIfPositionIsWithinBounds(pointer - moved.offset)));
    }
}

void ArchitectMover::FetchAhead(std::size_t index) {
    // An object gets its first stage when it is eight places ahead and the next ones at six, four
    // and two, as the loop draws nearer. Each stage thus reads what an earlier one asked for.
    const auto movableAt = [=](std::size_t steps) { return AheadIn(_movableObjects, index, steps, &Moved::movable); };
    if (const MovableSub* movable = movableAt(8)) FetchLinesOf(*movable);
    if (const MovableSub* movable = movableAt(6)) movable->Object().FetchLines();
    if (const MovableSub* movable = movableAt(4)) {
        movable->Object().FetchLists();
        movable->OnMove.FetchListeners();
    }
    if (const MovableSub* movable = movableAt(2)) movable->Object().FetchChildren();
}

void ArchitectMover::StopMoving(bool invoke) {
    if (!_moveActive) return;
    const std::vector<Moved> movedObjects = std::move(_movableObjects);
    const bool wasTracked = _isTracked;
    // Cleared before anyone is told, so the listeners below find no move running. Reset leaves
    // _linksAtPickUp alone, which is still needed at the end.
    Reset();

    ActionList actions;
    for (const Moved& moved : movedObjects) {
        if (!moved.movable) {
            Log::PostLog(ESeverity::Warning,
                         "ArchitectMover.StopMoving :: Found a null movable while stopping my move, watch out!");
            continue;
        }
        // The end position is read before the listeners hear of the move's end, in case one of
        // them shifts the object.
        if (wasTracked)
            actions.push_back(std::make_unique<MoveAction>(moved.movable, moved.start, moved.movable->Position()));
        AnnounceMoveEnd(moved.movable->Object());
    }
    if (invoke) OnMoveEnd.Raise();
    ActionTracker::RegisterAction(TrackedActionGroup(std::move(actions), std::move(_linksAtPickUp)));
}

void ArchitectMover::AnnounceMoveEnd(SceneObject& object) {
    object.ForEachComponent<IListenToArchitectMove>([](auto& listener) { listener.OnMoveEnd(); });
}

void ArchitectMover::OnPhysicsStep() {
    if (_moveOnUpdate) UpdateMove(PointerInWorld());
}

void ArchitectMover::PickUpSelection() {
    const Vec2 pointer = PointerInWorld();
    const bool isAlone = ArchitectSelector::AllSelectedObjects().size() == 1;
    for (MovableSub* movable : ArchitectSelector::SelectedComponents<MovableSub>()) {
        // A lone object moves even with an active lock; among several, the locked ones stay where
        // they are.
        if (!isAlone && movable->GetComponent<Selectable>()->HasActiveLock()) continue;
        const Vec2 start = movable->Position();
        _movableObjects.push_back({movable, start, pointer - start});
        movable->Object().ForEachComponent<IListenToArchitectMove>([](auto& listener) { listener.OnMoveStart(); });
    }
}

void ArchitectMover::StartCarrying() {
    _moveOnUpdate = true;
    const auto input = InputManager::Instance();
    input->OnPointerClickArchitect.Event().Subscribe(&PutDownAt);
    input->OnUIClicked.Subscribe(&PutDown);
}

void ArchitectMover::PutDownAt(Vec2 pointer) {
    // A finger gives no warning of where it will land.
    UpdateMove(pointer);
    StopMoving();
}

void ArchitectMover::Reset() {
    // The subscriptions exist only while _moveOnUpdate is set, so the flag and they have to change
    // together.
    if (const auto input = InputManager::Instance(); input && _moveOnUpdate) {
        input->OnPointerClickArchitect.Event().Unsubscribe(&PutDownAt);
        input->OnUIClicked.Unsubscribe(&PutDown);
    }
    _moveActive = _moveOnUpdate = _isTracked = false;
    _movableObjects.clear();
}

}  // namespace velmora
