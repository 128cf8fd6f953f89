#pragma once

#include "harness/Journey.h"

namespace velmora {

class Objective;

/// Finds an objective of the map in play by real input alone: it changes the shift, drags the map there, opens whatever
/// holds it and clicks. Throws when a player could not.
void Seek(Journey& game, const Objective& objective);

}  // namespace velmora
