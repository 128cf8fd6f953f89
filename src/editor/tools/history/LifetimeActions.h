#pragma once

#include "editor/tools/history/ArchitectObjectReferencer.h"
#include "editor/tools/history/TrackedAction.h"

namespace velmora {

class Entity;

/// An object was added to the map.
class InstantiateAction final : public TrackedAction {
public:
    /// For a paste, whose `Redo` is what first creates the object, where its record puts it.
    InstantiateAction(std::string record, ESerializationType type);
    /// For an object from the catalogue, which comes back as and where it was when it was undone.
    explicit InstantiateAction(SceneObject& created);

    void Undo() override;
    void Redo() override;

    SceneObject* CreatedObject() const { return _key->Object; }
    bool Finished() const { return !_key->IsBeingCreated; }

private:
    std::string _objToCreate;
    ObjectKey _key;
    ESerializationType _actionSerializationType = ESerializationType::Map;
    bool _isAssetPickedInstantiation = false;
    std::optional<Vec2> _spawnPos;
};

/// An object was deleted. `Redo` is what first deletes it.
class DeleteAction final : public TrackedAction {
public:
    explicit DeleteAction(const Entity& entity);

    void Undo() override;
    void Redo() override;

    Entity* TargetEntity() const;
    const std::string& DeletedObject() const { return _deletedObject; }

private:
    std::string _deletedObject;
    ObjectKey _key;
};

}  // namespace velmora
