/*
 * Keeps the clipboard as serialized records and runs copying, cutting, deleting and pasting.
 * Copying empties the store and then adds a record for each selected entity. Pasting gives a job
 * its own copy of the records, so the store may change while that job waits or runs. Deletion
 * turns entities into actions that can be undone, and registers them as one group if it is
 * tracked. All state is static, and `_isPasting` lets one paste through at a time.
 */
#include "editor/tools/clipboard/ArchitectClipBoard.h"

#include "core/util/Log.h"
#include "core/util/RoutineAssistant.h"
#include "editor/tools/clipboard/PasteJob.h"
#include "editor/tools/history/ActionTracker.h"
#include "editor/tools/history/ContainerLinks.h"
#include "editor/tools/selection/ArchitectMover.h"
#include "editor/tools/selection/ArchitectSelector.h"
#include "editor/tools/selection/EditorPointer.h"
#include "map/entities/Entity.h"

namespace velmora {

void ArchitectClipBoard::Copy(bool full) {
    // The store is emptied before the selection is looked at, so copying with nothing selected
    // leaves an empty clipboard.
    ClearStoredObjects();
    const auto copied =
        full ? ArchitectSelector::SelectedComponents<Selectable>() : ArchitectSelector::ActiveSelectedObjects();
    for (const Selectable* selectable : copied) StoreObject(selectable->Object());
}

void ArchitectClipBoard::Cut() {
    // `Delete` would refuse on its own, but only after `Copy`, which has no such check, had
    // overwritten the clipboard.
    if (IsDisabled) return;
    Copy(true);
    Delete(true);
}

void ArchitectClipBoard::Delete(bool tracked) {
    if (IsDisabled && tracked) return;
    // A drag that is cut short is recorded first, so that undoing both steps goes back in the order of events.
    ArchitectMover::StopMoving(false);
    // Made before the loop, while the selected objects still exist, and registered together with
    // their deletions.
    const auto links = std::make_shared<ContainerLinks>();
    ActionList actions;
    for (const Selectable* selectable : ArchitectSelector::UnlockedObjects()) {
        actions.push_back(DeleteObject(&selectable->Object()));
    }
    // An untracked deletion drops its actions here, so it cannot be undone.
    if (tracked) ActionTracker::RegisterAction(TrackedActionGroup(std::move(actions), links));
    ArchitectSelector::DeselectAllObjects();
}

std::unique_ptr<DeleteAction> ArchitectClipBoard::DeleteObject(SceneObject* object) {
    if (!object) {
        Log::PostLog(ESeverity::Warning,
                     "ArchitectClipboard.DeleteObject :: Attempted to delete selected object but it was null!");
        return nullptr;
    }
    if (const auto* entity = object->GetComponent<Entity>()) {
        // The action is built from the living entity and then carries out the deletion through
        // `Redo`, so the first deletion and a later redo take the same path.
        auto deletion = std::make_unique<DeleteAction>(*entity);
        deletion->Redo();
        return deletion;
    }
    // Raised before `Destroy`, so that listeners are handed an object that has not been destroyed
    // yet.
    OnObjectDeleted.Raise(object);
    object->Destroy();
    Log::PostLog(ESeverity::Info,
                 "ArchitectClipboard.DeleteObject :: Deleted an object that doesn't have an entity attached: {0} (this "
                 "can be intended)",
                 object->Name());
    return nullptr;
}

void ArchitectClipBoard::Paste(bool spawnAtMouse, bool tracked, PasteCallback callback) {
    if (IsDisabled && tracked) return;
    // The pointer is read at the time of the call. A paste that has to wait its turn thus still
    // lands where the pointer was when it was asked for.
    const auto pastePoint = spawnAtMouse ? std::optional(PointerInWorld()) : std::nullopt;
    RoutineAssistant::AssistRoutine(
        PasteInTurn(std::make_shared<PasteJob>(_selectedObjects, pastePoint, tracked, std::move(callback))));
}

void ArchitectClipBoard::StoreEntity(const Entity& entity) {
    _selectedObjects.push_back(entity.Serialize(ESerializationType::Copy));
    OnStoredObjectAdded.Raise();
}

void ArchitectClipBoard::ClearStoredObjects() {
    _selectedObjects.clear();
    OnStoredObjectsCleared.Raise();
}

void ArchitectClipBoard::StoreObject(const SceneObject& object) {
    if (const auto* entity = object.GetComponent<Entity>()) return StoreEntity(*entity);
    Log::PostLog(ESeverity::Warning,
                 "ArchitectClipboard.StoreObject :: Attempted to store selected entity but it was null, object: {0}!",
                 object.Name());
}

Routine ArchitectClipBoard::PasteInTurn(std::shared_ptr<PasteJob> job) {
    // Nothing suspends between the end of this wait and the setting of the flag, so of several
    // waiting pastes only one gets through at a time.
    co_await Until([] { return !_isPasting; });
    // Cleared however the paste ends, or there would be no more pasting and no more undoing.
    const struct Turn {
        Turn() { _isPasting = true; }
        ~Turn() { _isPasting = false; }
    } turn;
    co_await PasteJob::Run(std::move(job));
}

}  // namespace velmora
