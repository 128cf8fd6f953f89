#pragma once

#include "characters/containers/ContainerSegment.h"

namespace velmora {

/// The segment that takes an object at that point, by a part of that side. Of several containers it is
/// the one whose pivot is the lowest above the object's, and of that one's segments the lowest.
ContainerSegment* GetNearestContainerSegment(const SceneObject& object, Vec2 point, bool backside);

}  // namespace velmora
