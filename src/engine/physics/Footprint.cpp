#include "engine/physics/Footprint.h"

#include <algorithm>

#include "engine/physics/Geometry.h"

namespace velmora::inline engine {
namespace {

// Two paths are compared edge by edge, and a map can hold a path of any length. No real outline comes near this.
constexpr std::size_t MOST_POINTS_IN_A_PATH = 1024;

bool IsInWorld(Vec2 point) {
    return std::abs(point.x) <= Footprint::WORLD_LIMIT && std::abs(point.y) <= Footprint::WORLD_LIMIT;
}

}  // namespace

void Footprint::Clear() {
    _points.clear();
    _paths.clear();
    _bounds = {};
}

void Footprint::Add(std::span<const Vec2> path, const Affine& toWorld, float radius) {
    if (path.empty() || radius < 0 || !IsInWorld(Vec2(radius))) return;

    const std::size_t first = _points.size();
    const std::size_t stride = (path.size() + MOST_POINTS_IN_A_PATH - 1) / MOST_POINTS_IN_A_PATH;
    Box bounds = Box::Around(toWorld.Point(path.front()), {});
    // Room for the whole path at once: a load adds a footprint for each of thousands of colliders.
    if (const std::size_t needed = first + (path.size() + stride - 1) / stride; needed > _points.capacity())
        _points.reserve(std::max(needed, 2 * _points.capacity()));
    for (std::size_t index = 0; index < path.size(); index += stride) {
        const Vec2 point = _points.emplace_back(toWorld.Point(path[index]));
        if (!IsInWorld(point)) return _points.resize(first);
        bounds = bounds.Including(point);
    }
    bounds = bounds.Grown(Vec2(radius));
    _bounds = _paths.empty() ? bounds : _bounds.Including(bounds);
    _paths.push_back({first, _points.size() - first, radius, bounds});
}

void Footprint::Add(const Box& box, const Affine& toWorld) {
    Add(std::array{box.min, Vec2(box.max.x, box.min.y), box.max, Vec2(box.min.x, box.max.y)}, toWorld);
}

bool Footprint::Overlaps(const Footprint& other) const {
    for (const Path& own : _paths) {
        for (const Path& theirs : other._paths) {
            if (!own.bounds.Overlaps(theirs.bounds)) continue;
            if (ArePathsWithin(own.radius + theirs.radius, PointsOf(own), other.PointsOf(theirs))) return true;
        }
    }
    return false;
}

}  // namespace velmora::inline engine
