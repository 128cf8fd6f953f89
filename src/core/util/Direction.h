#pragma once

namespace velmora {

/// Flags, but only a single one moves anything.
enum class EDirection { None = 0, Up = 1, Down = 2, Left = 4, Right = 8 };

}  // namespace velmora
