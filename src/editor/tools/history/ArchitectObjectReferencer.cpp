/*
 * Keeps one shared key per scene object, so that actions recorded at different times meet in the
 * same TrackedObject. KeyFor hands the keys out, while the table holds them only weakly and drops
 * dead ones in a sweep. DestroyObject empties a key, and CreateObject fills it again from a
 * routine that may finish later.
 */
#include "editor/tools/history/ArchitectObjectReferencer.h"

#include "core/util/RoutineAssistant.h"
#include "editor/tools/history/ActionTracker.h"
#include "map/entities/Entity.h"
#include "map/movement/MovableSub.h"

namespace velmora {

ObjectKey ArchitectObjectReferencer::KeyFor(SceneObject* object) {
    if (!object) return nullptr;
    if (const auto known = _selectedObjects.find(object); known != _selectedObjects.end()) {
        if (ObjectKey key = known->second.lock()) return key;
    }
    auto key = std::make_shared<TrackedObject>();
    key->Object = object;
    Enter(key);
    return key;
}

const ArchitectObjectReferencer::Table& ArchitectObjectReferencer::SelectedObjects() {
    Sweep();
    return _selectedObjects;
}

void ArchitectObjectReferencer::DestroyObject(const ObjectKey& key) {
    if (key->Object) key->Object->Destroy();
    key->Object = nullptr;
}

void ArchitectObjectReferencer::CreateObject(ObjectKey key, std::string record, ESerializationType type,
                                             std::optional<Vec2> position) {
    RoutineAssistant::AssistRoutine(Create(std::move(key), std::move(record), type, position));
}

void ArchitectObjectReferencer::Enter(const ObjectKey& key) {
    if (_selectedObjects.size() >= _sizeAtNextSweep) Sweep();
    _selectedObjects[key->Object] = key;
}

// Drops entries whose object or key is gone, then lets the table double before the next sweep,
// which keeps the cost per entry low: 100 survivors put that sweep at 200 entries, 10 put it at
// 64.
void ArchitectObjectReferencer::Sweep() {
    std::erase_if(_selectedObjects, [](const auto& entry) { return !entry.first || entry.second.expired(); });
    _sizeAtNextSweep = std::max(2 * _selectedObjects.size(), SMALLEST_SWEPT_TABLE);
}

Routine ArchitectObjectReferencer::Create(ObjectKey key, std::string record, ESerializationType type,
                                          std::optional<Vec2> position) {
    const int generation = ActionTracker::Generation();
    key->IsBeingCreated = true;
    ++_creationsRunning;
    Ref<Entity> entity;
    co_await Entity::DeserializeEntity(std::move(record), type, [&](Entity* created) { entity = created; });
    --_creationsRunning;
    key->IsBeingCreated = false;

    if (!entity) co_return;
    // If the generation changed during the wait, the key belongs to an earlier history, so the new
    // entity is destroyed instead of entered.
    if (generation != ActionTracker::Generation()) co_return entity->Object().Destroy();
    key->Object = &entity->Object();
    // Entered under the new object, so that KeyFor returns this key for it and not a fresh one.
    Enter(key);
    if (auto* movable = entity->GetComponent<MovableSub>(); movable && position) movable->SavedMove(*position);
}

}  // namespace velmora
