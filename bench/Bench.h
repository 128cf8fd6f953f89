#pragma once

#include <cstddef>

#include "core/flow/GameState.h"
#include "harness/Journey.h"

namespace velmora {

/// The one running game, in which every benchmark arranges its own scene.
Journey& RunningGame();
/// How often `operator new` has been called.
std::size_t AllocationCount();
/// The process's resident memory, now and at its highest so far, in megabytes.
double ResidentMegabytes();
double PeakResidentMegabytes();

/// The text of a map of that many objects, at the same density whatever their number: things of the whole catalogue
/// with their lights and effects, one walker in twenty, containers, buildings, painted streets and two shifts.
const std::string& CrowdedMap(int objects);
/// Loads that map, and has the camera show all of it.
void OpenCrowdedMap(int objects, EGameState state);

}  // namespace velmora
