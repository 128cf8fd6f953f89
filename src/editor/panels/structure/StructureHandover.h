#pragma once

#include <vector>

#include "engine/base/Ref.h"

namespace velmora {

class IRendererTouchpoint;
class StructureSub;

/// What it takes to put a building's working copy in its place. The copy succeeds the building, and each add-on the
/// one on the same slot.
namespace StructureHandover {

using Pieces = std::vector<IRendererTouchpoint*>;

/// The building's visual, and then those of its add-ons.
Pieces PiecesOf(const StructureSub& building);
/// The pieces of the copy that look like an objective, or that inherit one and look like something else. The source is
/// about to go, and so does not count.
Pieces FindConflicts(const StructureSub& source, const StructureSub& copy);
/// An objective whose add-on has no successor stays where it is.
void MoveObjectives(const StructureSub& source, const StructureSub& copy);

}  // namespace StructureHandover

}  // namespace velmora
