#pragma once

#include <span>
#include <vector>

#include "engine/base/Math.h"

namespace velmora::inline engine {

/// Drops the points of a line that stray no further than the tolerance from what is left (Ramer–Douglas–Peucker). The
/// first and the last point always stay.
std::vector<Vec2> SimplifyOutline(std::span<const Vec2> points, float tolerance);

/// False for a closed path whose points all lie on one line.
bool EnclosesAnArea(std::span<const Vec2> path);

/// Whether two closed paths, with what they enclose, come that close. Each has at least one point.
bool ArePathsWithin(float distance, std::span<const Vec2> first, std::span<const Vec2> second);

}  // namespace velmora::inline engine
