#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/base/Hash.h"
#include "engine/scene/Component.h"
#include "map/entities/EntityInterfaces.h"

namespace velmora {

/// Stands for one placed object through all its deletions and re-creations.
struct TrackedObject {
    /// Empty while the object is deleted.
    Ref<SceneObject> Object;
    bool IsBeingCreated = false;
};

using ObjectKey = std::shared_ptr<TrackedObject>;

/// Gives every recorded change of one object the same key, so that all of them find it again once it is re-created.
class ArchitectObjectReferencer {
public:
    using Table = HashMap<Ref<SceneObject>, std::weak_ptr<TrackedObject>>;

    /// None for no object.
    static ObjectKey KeyFor(SceneObject* object);
    /// The objects that the history still refers to.
    static const Table& SelectedObjects();

    static void DestroyObject(const ObjectKey& key);
    /// Makes the key's object from a record in a later frame, and moves it if a position is given.
    static void CreateObject(ObjectKey key, std::string record, ESerializationType type,
                             std::optional<Vec2> position = {});
    static bool IsCreatingObjects() { return _creationsRunning > 0; }

private:
    static constexpr std::size_t SMALLEST_SWEPT_TABLE = 64;

    static void Enter(const ObjectKey& key);
    static void Sweep();
    static Routine Create(ObjectKey key, std::string record, ESerializationType type, std::optional<Vec2> position);

    static inline Table _selectedObjects;
    static inline std::size_t _sizeAtNextSweep = SMALLEST_SWEPT_TABLE;
    static inline int _creationsRunning = 0;
};

}  // namespace velmora
