#include "map/entities/Entity.h"

#include <array>
#include <memory>

#include "core/util/Log.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/text/Localisation.h"
#include "map/entities/EntityRecord.h"
#include "map/entities/NameSub.h"
#include "map/entities/SerializationIDs.h"
#include "map/files/CurrentMapData.h"
#include "map/rendering/IRendererTouchpoint.h"
#include "play/camera/CameraController.h"

namespace velmora {
namespace {

/// Components that are not saved, but that a saved one cannot do without.
const OrderedMap<std::string, std::vector<std::string_view>> COMPANIONS{
    {"SkinSub", {"MovementController", "LookAtDirection"}},
    {"PathSub", {"MovementController", "LookAtDirection"}},
    {"VFXRendererTouchPoint", {"CapsuleCollider"}},
};

/// Holds a place in the map's object count for an entity that does not exist yet.
class CountedPlace {
public:
    CountedPlace() { CurrentMapData::SetObjectCount(CurrentMapData::ObjectCount() + 1); }
    CountedPlace(const CountedPlace&) = delete;
    CountedPlace& operator=(const CountedPlace&) = delete;
    ~CountedPlace() {
        if (!_isTaken) CurrentMapData::SetObjectCount(CurrentMapData::ObjectCount() - 1);
    }

    void Take() { _isTaken = true; }

private:
    bool _isTaken = false;
};

ComponentType& TypeNamed(std::string_view typeName) {
    ComponentType* type = TypeRegistry::Get().FindComponent(typeName);
    if (!type) throw ParseError(fmt::format("There is no component {}", typeName));
    return *type;
}

/// The component that a block of an id fills, and the ones that must come before it.
struct BlockTypes {
    ComponentType* type;
    std::vector<ComponentType*> companions;
};

/// Found by their names once for each id: a map has thousands of blocks of a few ids.
const BlockTypes& TypesOfBlock(std::uint8_t id) {
    static std::array<std::unique_ptr<const BlockTypes>, 256> known;
    std::unique_ptr<const BlockTypes>& types = known[id];
    if (types) return *types;
    const std::string* typeName = SerializationIDs::TYPES_BY_ID.Find(id);
    if (!typeName) throw ParseError(fmt::format("No component has the id {}", id));
    BlockTypes found{&TypeNamed(*typeName), {}};
    if (const auto* companions = COMPANIONS.Find(*typeName)) {
        for (const std::string_view companion : *companions) found.companions.push_back(&TypeNamed(companion));
    }
    types = std::make_unique<const BlockTypes>(std::move(found));
    return *types;
}

/// One that the template already has is filled in, unless an entity may have several.
Component& ComponentToFill(SceneObject& object, ComponentType& type) {
    Component* existing = nullptr;
    object.ForEachComponentOfType(type, [&](Component& component) {
        if (!component.As<ICanBeAttachedMultipleTimes>()) existing = &component;
    });
    return existing ? *existing : *object.AddComponent(type);
}

void ReadBlock(SceneObject& object, const EntityRecord::Block& block, ESerializationType serializationType) {
    const BlockTypes& types = TypesOfBlock(block.id);
    for (ComponentType* companion : types.companions) ComponentToFill(object, *companion);
    ComponentToFill(object, *types.type).As<IEntitySub>()->Deserialize(block.payload, serializationType);
}

}  // namespace

std::string Entity::Serialize(ESerializationType serializationType) const {
    std::string record;
    AppendTo(record, serializationType);
    return record;
}

void Entity::AppendTo(std::string& text, ESerializationType serializationType) const {
    using namespace SerializationHelper;
    text += ENTITY_START;
    text += Object().Name();
    Object().ForEachComponent<Component>([&](Component& component) {
        IEntitySub* const entitySub = component.As<IEntitySub>();
        if (!entitySub) return;
        text += SUB_START;
        Append(text, int{SerializationIDs::IdOf(component.Type())});
        text += IDENTIFIER_SEPARATOR;
        entitySub->AppendSerialized(text, serializationType);
        text += SUB_END;
    });
    text += ENTITY_END;
}

Routine Entity::DeserializeEntity(std::string entityData, ESerializationType serializationType,
                                  Completion onCompleteCallback, AssetRef<EntityDataCollection> collection) {
    Entity* entity = nullptr;
    if (!EntityRecord::IsBlank(entityData)) {
        if (!collection) collection = EntityDataCollection::Instance();
        CountedPlace place;
        Placement placement(CameraController::OUTSIDE_VIEW_HIDDEN_POSITION);
        // A block fills a component of the template or adds one: room for each, so that the list of the entity's
        // components is made once rather than made for the template and moved for the first block that adds.
        placement.componentRoom = EntityRecord::CountBlocks(entityData);
        const Ref<SceneObject> object = co_await Spawn(collection->BaseEntity, placement);
        if (object) {
            place.Take();
            entity = object->GetComponent<Entity>();
        }
    }
    if (entity && !entity->TryRead(entityData, serializationType)) {
        entity->Object().Destroy();
        entity = nullptr;
    }
    if (onCompleteCallback) onCompleteCallback(entity);
    if (entity) OnDeserializeCompleteEvent.Raise(entity);
}

void Entity::OnCreate() {
    // Named as the reader would name it, a placed entity saves to the same text before and after a load.
    TakeName(Object().Name());
}

void Entity::OnDestroy() {
    CurrentMapData::SetObjectCount(CurrentMapData::ObjectCount() - 1);
}

bool Entity::TryRead(std::string_view line, ESerializationType serializationType) try {
    const EntityRecord record = EntityRecord::Parse(line);
    for (const EntityRecord::Block& block : record.blocks) ReadBlock(Object(), block, serializationType);
    TakeName(std::string(record.name));
    if (!GetComponent<IRendererTouchpoint>()) {
        Log::PostLog(ESeverity::Error, "Oh no! render broke for {0}", Object().Name());
        return false;
    }
    if (GetComponents<IRendererTouchpoint>().size() > 1) throw ParseError("It has more than one picture");
    Object().ForEachComponent<IListenToRecordRead>(
        [&](IListenToRecordRead& listener) { listener.OnRecordRead(serializationType); });
    return true;
} catch (const ParseError& error) {
    Log::PostLog(ESeverity::Warning, "Dropped a damaged record: {0}", error.what());
    return false;
} catch (const std::exception& error) {
    // The fault of a component rather than of the record, but whoever waits for this entity must still hear of it.
    Log::PostLog(ESeverity::Error, "A component failed on a record: {0}", error.what());
    return false;
}

void Entity::TakeName(std::string name) {
    if (!Localisation::HasTranslation(name)) return Object().SetName(std::move(name));
    RequireComponent<NameSub>()->EntityName = Term(name);
    Object().SetName(Localisation::Translate(name));
}

}  // namespace velmora
