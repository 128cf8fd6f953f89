/*
 * Empties the editor and the scene whenever the map reader announces that a load has started.
 */
#include "map/files/SwapMapOnLoad.h"

#include "editor/tools/history/ActionTracker.h"
#include "editor/tools/selection/ArchitectSelector.h"
#include "engine/scene/Scene.h"
#include "map/entities/Entity.h"
#include "map/files/CurrentMapData.h"
#include "map/files/MapSerializer.h"

namespace velmora {

void SwapMapOnLoad::CleanMap() {
    // Selection and history are dropped first, while the entities they may refer to still exist.
    ArchitectSelector::DeselectAllObjects(true);
    ActionTracker::ClearTrackedActions();
    // Without the inactive ones, hidden entities would stay on into the next map.
    for (Entity* entity : Scene::FindComponents<Entity>(ESearch::IncludeInactive)) entity->Object().Destroy();
    Shift::RemoveShiftMode(EShiftMode::Secondary);
    CurrentMapData::Clear();
}

void SwapMapOnLoad::OnCreate() {
    if (const auto reader = MapSerializer::Instance()) reader->OnMapLoadStarted.Subscribe(this, [] { CleanMap(); });
}

}  // namespace velmora
