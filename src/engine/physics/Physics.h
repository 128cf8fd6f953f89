#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/base/Service.h"
#include "engine/physics/BoxTree.h"
#include "engine/physics/Collider.h"

namespace velmora::inline engine {

class Body;

/// Finds colliders by place. A query sees every change made before it, skips what is switched off or marked for
/// destruction, fills the buffer with the earliest created of what it finds, in that order, and gives their number.
/// The colliders of the layers that it is told to keep apart have a tree of their own, so that a query for those alone
/// neither searches nor brings up to date the tree of all the others.
class Physics : public Service<Physics> {
public:
    using Hits = std::span<Ref<Collider>>;
    /// One bit for each object layer.
    using Layers = std::uint32_t;

    /// Objects on this layer are found only when it is asked for.
    static constexpr int IGNORED_LAYER = 2;
    static constexpr Layers ALL_LAYERS = ~Layers{0};
    static constexpr Layers DEFAULT_LAYERS = ALL_LAYERS & ~(Layers{1} << IGNORED_LAYER);
    /// A refresh of fewer colliders than this places them all on the calling thread: waking the engine's workers would
    /// cost more than it saves.
    static constexpr std::size_t LEAST_SHARED_REFRESH = 1024;

    explicit Physics(Layers apartLayers = 0);
    ~Physics();

    static int FindAt(Vec2 point, Hits hits, Layers layers = DEFAULT_LAYERS);
    static int FindInCircle(Vec2 centre, float radius, Hits hits, Layers layers = DEFAULT_LAYERS);
    static int FindInBox(const Box& box, Hits hits, Layers layers = DEFAULT_LAYERS);
    /// What overlaps any of the body's colliders, other than those themselves.
    static int FindTouching(const Body& body, Hits hits, Layers layers = DEFAULT_LAYERS);

    /// Refreshes of at least that many colliders, and trees built anew from at least that many, are shared with the
    /// engine's workers, with the same outcome as on one thread; `SIZE_MAX` keeps everything on the calling thread.
    void ShareRefreshes(std::size_t leastColliders = LEAST_SHARED_REFRESH,
                        std::size_t leastLeaves = BoxTree<int>::LEAST_SHARED_BUILD);

private:
    friend class Collider;

    /// The tree of the layers kept apart, and that of the others.
    static constexpr int APART = 1;
    static constexpr int TREES = 2;

    /// What a query compares of a collider, kept in the tree's leaf so that what lies near but is left out is never
    /// looked at itself.
    struct Entry {
        Collider* collider = nullptr;
        Box bounds;
        Layers layer = 0;
        std::uint64_t creationOrder = 0;
    };

    /// What placing a collider reads of it, which the workers read for the calling thread in a crowded refresh.
    struct Placement {
        /// Null for one that is gone.
        Collider* collider = nullptr;
        /// Whether its shapes are left to the calling thread.
        bool isOnCallingThread = false;
        /// Whether it is to be in a tree at all.
        bool isFound = false;
        int proxy = Collider::NO_PROXY;
        /// The tree that holds its proxy, and the one that it belongs in.
        int tree = 0;
        int newTree = 0;
        Entry entry;
    };

    struct Found {
        std::uint64_t creationOrder = 0;
        Collider* collider = nullptr;

        bool operator==(const Found&) const = default;
        auto operator<=>(const Found&) const = default;
    };

    Layers LayersIn(int tree) const { return tree == APART ? _apartLayers : ~_apartLayers; }
    static Layers LayerOf(const Collider& collider);
    int TreeFor(const Collider& collider) const;
    void AwaitRefresh(Collider& collider, int tree);
    void Remove(Collider& collider);
    /// Brings up to date the trees in which those layers are found.
    void Refresh(Layers layers);
    void Place(Collider& collider);
    /// `Place` in two halves. The first reads what placing it needs, working out its shapes in the world if need be,
    /// which touches nothing but the collider itself unless it `AddsShapesAlone` no longer.
    Placement Prepare(Collider& collider) const;
    void Apply(const Placement& placement);
    /// Has the workers prepare those for the tree, in `_placements`.
    void PrepareShared(WorkerThreads& workers, std::span<const Ref<Collider>> colliders, int tree);

    int FindInArea(Hits hits, Layers layers);
    void Collect(const Footprint& area, Layers layers);
    int HandOver(Hits hits);

    Layers _apartLayers;
    std::array<BoxTree<Entry>, TREES> _trees;
    std::array<std::vector<Ref<Collider>>, TREES> _awaitingRefresh;
    std::uint64_t _collidersCreated = 0;
    std::size_t _leastSharedRefresh = LEAST_SHARED_REFRESH;
    std::size_t _leastSharedBuild = BoxTree<int>::LEAST_SHARED_BUILD;

    // Kept between queries so that they allocate nothing.
    Footprint _area;
    std::vector<Found> _found;
    std::vector<Placement> _placements;
};

}  // namespace velmora::inline engine
