#pragma once

#include "harness/Journey.h"

// Pictures of the open map, without the interface.

namespace velmora {

/// The view is a centre and a camera size.
Pixels Photograph(Vec3 view, Vec2i pixels);
/// The view that just shows every entity.
Vec3 WholeMap(float aspect);
/// A close-up of each objective in its shift, with whatever holds it opened.
Pixels PhotographObjectives(Journey& game);

}  // namespace velmora
