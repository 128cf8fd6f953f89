#pragma once

#include <functional>

#include "engine/scene/Component.h"
#include "map/catalogue/EntityDataCollection.h"
#include "map/entities/EntityInterfaces.h"

namespace velmora {

/// One object placed in a map. What it is comes only from its other components, and its record, a line of the form
/// `[name{id>payload}{id>payload}]`, holds those that are saved.
///
/// Whoever creates one adds it to the map's object count, as the reader does; it takes itself off when destroyed.
class Entity final : public Component {
public:
    using OnDeserializeComplete = Event<Entity*>;
    using Completion = std::function<void(Entity*)>;

    /// Raised for every entity whose record has been read, after the reader's own callback.
    static inline OnDeserializeComplete OnDeserializeCompleteEvent;

    std::string Serialize(ESerializationType serializationType) const;
    /// The same record, written at the end of a text.
    void AppendTo(std::string& text, ESerializationType serializationType) const;

    /// Creates an entity in a later frame, and always calls back: with nothing for an empty record and for a damaged
    /// one, of which nothing stays behind. Its renderer side exists by then, but may still be loading.
    static Routine DeserializeEntity(std::string entityData, ESerializationType serializationType,
                                     Completion onCompleteCallback = {},
                                     AssetRef<EntityDataCollection> collection = {});

private:
    void OnCreate() override;
    void OnDestroy() override;

    bool TryRead(std::string_view line, ESerializationType serializationType);
    void TakeName(std::string name);
};

}  // namespace velmora
