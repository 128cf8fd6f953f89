/*
 * Stops any running move and clears the tracked actions on creation, on destruction and, if a
 * MapSerializer exists at creation, at each start of a map load.
 */
#include "editor/tools/history/ForgetEditsWithTheirMap.h"

#include "editor/tools/history/ActionTracker.h"
#include "editor/tools/selection/ArchitectMover.h"
#include "map/files/MapSerializer.h"

namespace velmora {

void ForgetEditsWithTheirMap::OnCreate() {
    Forget();
    if (const auto maps = MapSerializer::Instance())
        maps->OnMapLoadStarted.Subscribe(this, &ForgetEditsWithTheirMap::Forget);
}

void ForgetEditsWithTheirMap::Forget() {
    ArchitectMover::StopMoving(false);
    ActionTracker::ClearTrackedActions();
}

}  // namespace velmora
