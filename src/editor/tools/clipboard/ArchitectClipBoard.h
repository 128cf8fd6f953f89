#pragma once

#include <functional>
#include <string>
#include <vector>

#include "editor/tools/history/LifetimeActions.h"

namespace velmora {

class MovableSub;
class PasteJob;

/// Copies, cuts, pastes and deletes the selection. What it holds outlasts maps and scenes.
class ArchitectClipBoard {
public:
    using ArchitectClipboardEvent = Event<>;
    using ArchitectClipboardObjectEvent = Event<SceneObject*>;
    using PasteCallback = std::function<void(const std::vector<Ref<MovableSub>>&)>;

    /// Without `full`, soft-selected and hidden objects are left out.
    static void Copy(bool full);
    static void Cut();
    /// Deletes what is selected and not locked.
    static void Delete(bool tracked);
    /// Gives nothing for an object that is no entity, and so cannot be brought back.
    static std::unique_ptr<DeleteAction> DeleteObject(SceneObject* object);
    /// Pastes over several frames, after any paste that is still running. The callback comes only on success.
    static void Paste(bool spawnAtMouse, bool tracked, PasteCallback callback = {});
    static bool IsPasting() { return _isPasting; }

    /// A record for each copied object.
    static const std::vector<std::string>& SelectedObjects() { return _selectedObjects; }
    static void StoreEntity(const Entity& entity);
    static void ClearStoredObjects();

    static inline ArchitectClipboardEvent OnStoredObjectAdded;
    static inline ArchitectClipboardEvent OnStoredObjectsCleared;
    /// Only for objects that are no entities.
    static inline ArchitectClipboardObjectEvent OnObjectDeleted;

    /// Refuses the player's own cuts, deletions and pastes. Untracked ones, which other tools make, still run.
    static inline bool IsDisabled = false;

private:
    static void StoreObject(const SceneObject& object);
    static Routine PasteInTurn(std::shared_ptr<PasteJob> job);

    static inline std::vector<std::string> _selectedObjects;
    static inline bool _isPasting = false;
};

}  // namespace velmora
