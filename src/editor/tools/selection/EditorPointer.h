#pragma once

#include "engine/base/Math.h"

namespace velmora {

/// The point of the world at which the player aims, by mouse, finger, pen or gamepad.
Vec2 PointerInWorld();

}  // namespace velmora
