#pragma once

#include <span>

#include "engine/scene/Routine.h"
#include "map/entities/Entity.h"

namespace velmora {

/// Reads all the records of a map side by side, and follows each entity until it can be drawn. Readers that are still
/// running end with it.
class EntityBatch {
public:
    /// The extent of no entities, which any point widens to itself.
    static const Box NO_EXTENT;

    EntityBatch(std::span<const std::string_view> lines, ESerializationType serializationType);
    EntityBatch(const EntityBatch&) = delete;
    EntityBatch& operator=(const EntityBatch&) = delete;
    ~EntityBatch();

    /// Once a frame. An entity whose visuals never arrive is given up in the end.
    void Update();

    bool IsFinished() const { return _spawnedEntities >= _target; }
    float Progress() const;
    bool HasDroppedAny() const { return _hasDroppedAny; }
    /// Of the positions of the entities that have been placed.
    const Box& Extent() const { return _extent; }

private:
    struct Arriving {
        Ref<Entity> entity;
        /// It is left one more frame, in which its components settle.
        bool hasLoaded = false;
    };

    void OnRecordRead(Entity* entity);
    bool HasArrived(Arriving& arriving);
    void FetchAhead(std::size_t index) const;
    void CountFinished();

    std::vector<RoutineHandle> _readers;
    std::vector<Arriving> _arriving;
    int _target;
    int _spawningEntities;
    int _spawnedEntities = 0;
    int _framesWaited = 0;
    bool _hasDroppedAny = false;
    Box _extent = NO_EXTENT;
};

}  // namespace velmora
