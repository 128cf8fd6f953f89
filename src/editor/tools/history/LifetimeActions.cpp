#include "editor/tools/history/LifetimeActions.h"

#include "editor/tools/selection/ArchitectSelector.h"
#include "map/entities/Entity.h"

namespace velmora {
namespace {

Entity* EntityOf(const ObjectKey& key) {
    return key->Object ? key->Object->GetComponent<Entity>() : nullptr;
}

}  // namespace

InstantiateAction::InstantiateAction(std::string record, ESerializationType type)
    : _objToCreate(std::move(record)), _key(std::make_shared<TrackedObject>()), _actionSerializationType(type) {}

InstantiateAction::InstantiateAction(SceneObject& created)
    : _key(ArchitectObjectReferencer::KeyFor(&created)), _isAssetPickedInstantiation(true) {}

void InstantiateAction::Undo() {
    const Entity* entity = EntityOf(_key);
    if (!entity) {
        // Something that keeps no history, such as the structure editor, took it away or put another in its place, so
        // a redo must not bring it back beside that.
        _objToCreate.clear();
        return;
    }
    ArchitectSelector::DeselectAllObjects(true);
    if (_isAssetPickedInstantiation) {
        // Carrying it to its place is not recorded, so the record from the time of the spawn would be out of date.
        _objToCreate = entity->Serialize(_actionSerializationType);
        _spawnPos = entity->Position();
    }
    ArchitectObjectReferencer::DestroyObject(_key);
}

void InstantiateAction::Redo() {
    ArchitectObjectReferencer::CreateObject(_key, _objToCreate, _actionSerializationType, _spawnPos);
}

DeleteAction::DeleteAction(const Entity& entity) : _key(ArchitectObjectReferencer::KeyFor(&entity.Object())) {}

void DeleteAction::Undo() {
    ArchitectObjectReferencer::CreateObject(_key, _deletedObject, ESerializationType::Map);
}

void DeleteAction::Redo() {
    const Entity* entity = TargetEntity();
    // Without an object there is nothing for an undo to bring back either.
    _deletedObject = entity ? entity->Serialize(ESerializationType::Map) : "";
    ArchitectObjectReferencer::DestroyObject(_key);
}

Entity* DeleteAction::TargetEntity() const {
    return EntityOf(_key);
}

}  // namespace velmora
