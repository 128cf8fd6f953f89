/*
 * Starts a reader for each record that is not blank and counts every record until it is finished.
 * OnRecordRead queues the entities that were read, and Update goes through the queue once a frame
 * until each has loaded, vanished or been dropped. Blank and failed records count as finished too,
 * so that IsFinished is reached.
 */
#include "map/files/EntityBatch.h"

#include "core/util/Log.h"
#include "core/util/RoutineAssistant.h"
#include "engine/base/Fetch.h"
#include "map/entities/EntityRecord.h"
#include "map/rendering/IRendererTouchpoint.h"
#include "play/camera/CameraController.h"

namespace velmora {
namespace {

// Counted in frames, because every load takes a frame however slow the machine is.
constexpr int MOST_FRAMES_TO_LOAD = 120;
constexpr float FAR = std::numeric_limits<float>::infinity();

}  // namespace

const Box EntityBatch::NO_EXTENT{{FAR, FAR}, {-FAR, -FAR}};

EntityBatch::EntityBatch(std::span<const std::string_view> lines, ESerializationType serializationType)
    : _target(static_cast<int>(lines.size())), _spawningEntities(_target) {
    for (const std::string_view line : lines) {
        if (EntityRecord::IsBlank(line)) {
            ++_spawnedEntities;
            continue;
        }
        // The reader's callback holds this batch's address, so the batch can be neither copied nor
        // outlived by its readers; the destructor stops them.
        _readers.push_back(RoutineAssistant::AssistRoutine(Entity::DeserializeEntity(
            std::string(line), serializationType, [this](Entity* entity) { OnRecordRead(entity); })));
    }
}

EntityBatch::~EntityBatch() {
    for (const RoutineHandle& reader : _readers) reader.Stop();
}

void EntityBatch::Update() {
    ++_framesWaited;
    // In the order of the records, each entity asked for in stages a few ahead: a map's thousands of entities have
    // left the cache between frames, and each is found only through the one before.
    std::size_t kept = 0;
    // Entities that still wait are moved forward over those that are done, which keeps their order
    // and needs no erasing in the middle. kept never passes index, so the entries ahead are
    // untouched when FetchAhead looks at them.
    for (std::size_t index = 0; index < _arriving.size(); ++index) {
        FetchAhead(index);
        if (HasArrived(_arriving[index])) continue;
        if (kept != index) _arriving[kept] = std::move(_arriving[index]);
        ++kept;
    }
    _arriving.resize(kept);
}

// The entity at 16 is asked for at index 10, its object's lines at 12 and its lists at 14, before
// its own turn at 16.
void EntityBatch::FetchAhead(std::size_t index) const {
    const auto entityAt = [&](std::size_t steps) { return AheadIn(_arriving, index, steps, &Arriving::entity); };
    if (const Entity* entity = entityAt(6)) FetchLine(entity);
    if (const Entity* entity = entityAt(4)) entity->Object().FetchLines();
    if (const Entity* entity = entityAt(2)) entity->Object().FetchLists();
}

float EntityBatch::Progress() const {
    // A record that is being read counts half. With four records and none blank, progress starts
    // at 0.5 and is (3 * 0.5 + 1) / 4 = 0.625 after the first has finished.
    return Clamp01((_spawningEntities * 0.5f + _spawnedEntities) / _target);
}

void EntityBatch::OnRecordRead(Entity* entity) {
    if (entity) return _arriving.push_back({entity});
    _hasDroppedAny = true;
    CountFinished();
}

// Loading and finishing fall into different calls: the first that finds the visuals ready only
// notes it and returns false. An entity that is gone by now skips both branches and just counts as
// finished.
bool EntityBatch::HasArrived(Arriving& arriving) {
    Entity* entity = arriving.entity;
    if (entity && arriving.hasLoaded) {
        const Vec2 position = entity->Position();
        // Entities parked at the hidden position would stretch the extent far beyond the map.
        if (position != Vec2(CameraController::OUTSIDE_VIEW_HIDDEN_POSITION)) _extent = _extent.Including(position);
    } else if (entity) {
        const auto* renderer = entity->GetComponent<IRendererTouchpoint>();
        arriving.hasLoaded = renderer && renderer->IsDoneLoading();
        // The frames are counted from the start of the batch, so an entity that is read late has
        // less time left.
        if (arriving.hasLoaded || _framesWaited < MOST_FRAMES_TO_LOAD) return false;
        Log::PostLog(ESeverity::Warning, "Dropped {0}, which has nothing to show", entity->Object().Name());
        entity->Object().Destroy();
        _hasDroppedAny = true;
    }
    CountFinished();
    return true;
}

void EntityBatch::CountFinished() {
    ++_spawnedEntities;
    --_spawningEntities;
}

}  // namespace velmora
