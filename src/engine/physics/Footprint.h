#pragma once

#include <span>
#include <vector>

#include "engine/base/Chunks.h"
#include "engine/base/Math.h"

namespace velmora::inline engine {

/// An area of the world: the union of some closed paths, each thickened by a radius. That covers a point, a circle, a
/// capsule and polygons of any shape and winding.
class Footprint {
public:
    /// Nothing lies further from the origin, so no sum or product of coordinates can overflow.
    static constexpr float WORLD_LIMIT = 1e6f;

    /// Keeps its memory.
    void Clear();
    /// A path that is not finite or leaves the world is left out.
    void Add(std::span<const Vec2> path, const Affine& toWorld = {}, float radius = 0);
    void Add(const Box& box, const Affine& toWorld = {});

    bool IsEmpty() const { return _paths.empty(); }
    const Box& Bounds() const { return _bounds; }
    /// Touching counts.
    bool Overlaps(const Footprint& other) const;

private:
    struct Path {
        std::size_t first = 0;
        std::size_t count = 0;
        float radius = 0;
        Box bounds;
    };

    std::span<const Vec2> PointsOf(const Path& path) const {
        return std::span(_points).subspan(path.first, path.count);
    }

    // Beside the colliders that a load makes at the same time, and given back by a count rather than one by one when
    // the map goes.
    std::vector<Vec2, ChunkAllocator<Vec2>> _points;
    std::vector<Path, ChunkAllocator<Path>> _paths;
    Box _bounds;
};

}  // namespace velmora::inline engine
