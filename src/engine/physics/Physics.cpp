/*
 * Answers overlap queries from two box trees of colliders, which are brought up to date only when
 * a query needs them. Changed colliders wait in a queue for each tree; a query refreshes the trees
 * that its layers touch, gathers matches in `_found` and hands them over sorted. A large refresh
 * lets workers read the colliders into `_placements`, but the trees are changed by the calling
 * thread alone. Queries share these buffers without a lock, so one must end before the next
 * begins.
 */
#include "engine/physics/Physics.h"

#include <atomic>
#include <bit>
#include <utility>

#include "engine/base/WorkerThreads.h"
#include "engine/physics/Body.h"

namespace velmora::inline engine {
namespace {

/// A worker takes so many colliders at a time, which spares counting for each and keeps each thread's in a run.
constexpr std::size_t SHARED_COLLIDERS = 64;

}  // namespace

Physics::Physics(Layers apartLayers) : _apartLayers(apartLayers) {}

Physics::~Physics() = default;

int Physics::FindAt(Vec2 point, Hits hits, Layers layers) {
    return FindInCircle(point, 0, hits, layers);
}

int Physics::FindInCircle(Vec2 centre, float radius, Hits hits, Layers layers) {
    Physics& physics = Get();
    // Capped, so that a huge radius does not make an area that reaches beyond the world's limit.
    physics._area.Add(std::array{centre}, {}, std::min(radius, Footprint::WORLD_LIMIT));
    return physics.FindInArea(hits, layers);
}

int Physics::FindInBox(const Box& box, Hits hits, Layers layers) {
    Physics& physics = Get();
    physics._area.Add(box.ClippedTo({Vec2(-Footprint::WORLD_LIMIT), Vec2(Footprint::WORLD_LIMIT)}));
    return physics.FindInArea(hits, layers);
}

int Physics::FindTouching(const Body& body, Hits hits, Layers layers) {
    Physics& physics = Get();
    // Every tree, whatever layers are asked for: the body's own colliders may be in either, and
    // their proxies are current only after this.
    physics.Refresh(ALL_LAYERS);
    for (const Collider* own : body.GetComponentsBelow<Collider>()) {
        if (own->_proxy != Collider::NO_PROXY) physics.Collect(own->WorldFootprint(), layers);
    }
    // The body's colliders may overlap themselves and one another, so they are taken out here. A
    // neighbour that touches several of them is still in the list more than once until `HandOver`.
    std::erase_if(physics._found,
                  [&](const Found& found) { return found.collider->Object().IsWithin(&body.Object()); });
    return physics.HandOver(hits);
}

Physics::Layers Physics::LayerOf(const Collider& collider) {
    // Layer 2 gives 4. Unlike a shift, a rotation is defined for a count of 32 or more.
    return std::rotl(Layers{1}, collider._layer);
}

int Physics::TreeFor(const Collider& collider) const {
    return _apartLayers & LayerOf(collider) ? APART : 1 - APART;
}

void Physics::AwaitRefresh(Collider& collider, int tree) {
    // The flag keeps a collider from being queued twice for one tree; `Refresh` clears it when it
    // takes the collider up.
    if (!std::exchange(collider._isAwaitingRefresh[tree], true)) _awaitingRefresh[tree].emplace_back(&collider);
}

void Physics::Remove(Collider& collider) {
    if (collider._proxy == Collider::NO_PROXY) return;
    _trees[collider._tree].Remove(std::exchange(collider._proxy, Collider::NO_PROXY));
}

void Physics::ShareRefreshes(std::size_t leastColliders, std::size_t leastLeaves) {
    _leastSharedRefresh = leastColliders;
    _leastSharedBuild = leastLeaves;
}

void Physics::Refresh(Layers layers) {
    for (int tree = 0; tree < TREES; ++tree) {
        std::vector<Ref<Collider>>& awaiting = _awaitingRefresh[tree];
        // A tree that is passed over keeps its queue for the first query that needs it.
        if (!(layers & LayersIn(tree)) || awaiting.empty()) continue;
        // When most of it has moved, as when everything is dragged, the tree is built anew once.
        BoxTree<Entry>& boxes = _trees[tree];
        // With 100 leaves, 50 waiting colliders are enough.
        if (2 * awaiting.size() >= static_cast<std::size_t>(boxes.LeafCount())) boxes.Defer();
        const bool isPlacingShared = awaiting.size() >= _leastSharedRefresh;
        WorkerThreads* workers = isPlacingShared || std::cmp_greater_equal(boxes.LeafCount(), _leastSharedBuild)
                                     ? &EngineWorkers::Get().Threads()
                                     : nullptr;
        // Without worker threads everything takes the path for one thread.
        if (workers && workers->Count() == 0) workers = nullptr;
        if (workers && isPlacingShared) {
            // They are placed in the same order as on one thread, which gives the same tree.
            PrepareShared(*workers, awaiting, tree);
            for (const Placement& placement : _placements) {
                // A collider may have gone while it waited.
                if (!placement.collider) continue;
                if (placement.isOnCallingThread) {
                    Place(*placement.collider);
                } else {
                    Apply(placement);
                }
            }
        } else {
            for (const Ref<Collider>& collider : awaiting) {
                if (!collider) continue;
                // Left set, it would make `AwaitRefresh` ignore every later change of this
                // collider.
                collider->_isAwaitingRefresh[tree] = false;
                Place(*collider);
            }
        }
        awaiting.clear();
        boxes.Finish(workers, _leastSharedBuild);
    }
}

// Workers claim runs of indices from a shared counter: 150 colliders are split into 0 to 63, 64 to
// 127 and 128 to 149. Each slot is written by one thread, and its index keeps the queue's order,
// however the runs are divided.
void Physics::PrepareShared(WorkerThreads& workers, std::span<const Ref<Collider>> colliders, int tree) {
    _placements.resize(colliders.size());
    std::atomic<std::size_t> next = 0;
    auto prepare = [&](int) {
        for (std::size_t first;
             (first = next.fetch_add(SHARED_COLLIDERS, std::memory_order_relaxed)) < colliders.size();) {
            for (std::size_t index = first; index < std::min(first + SHARED_COLLIDERS, colliders.size()); ++index) {
                Placement& placement = _placements[index];
                // The slots are reused, so whatever an earlier refresh left in this one is
                // overwritten first.
                placement = {.collider = colliders[index]};
                if (!placement.collider) continue;
                Collider& collider = *placement.collider;
                collider._isAwaitingRefresh[tree] = false;
                // Working out these shapes may reach beyond the collider itself, which workers
                // must not do side by side.
                if (collider._isFootprintStale && collider.IsActiveAndEnabled() && collider.IsReported() &&
                    !collider.AddsShapesAlone()) {
                    placement.isOnCallingThread = true;
                    continue;
                }
                try {
                    placement = Prepare(collider);
                } catch (...) {
                    // What failed is done again on the calling thread, which reports it.
                    collider._isFootprintStale = true;
                    placement = {.collider = &collider, .isOnCallingThread = true};
                }
            }
        }
    };
    // The counter and the lambda live on this stack frame, so the workers must be done with them
    // when `Run` returns.
    workers.Run(prepare);
}

void Physics::Place(Collider& collider) {
    if (!collider.IsActiveAndEnabled() || !collider.IsReported() || !collider.HasShapes()) return Remove(collider);
    const int tree = TreeFor(collider);
    // A proxy means something only in the tree that gave it. `_tree` must still name the old one
    // here, as `Remove` goes by it.
    if (collider._tree != tree) Remove(collider);
    const Box bounds = collider.Bounds();
    const Entry entry{&collider, bounds, LayerOf(collider), collider._creationOrder};
    if (collider._proxy == Collider::NO_PROXY) {
        collider._proxy = _trees[tree].Insert(bounds, entry);
        collider._tree = tree;
    } else {
        _trees[tree].Move(collider._proxy, bounds);
        // The entry has its own copy of the bounds and the layer, which moving the leaf does not
        // touch.
        _trees[tree].PayloadOf(collider._proxy) = entry;
    }
}

Physics::Placement Physics::Prepare(Collider& collider) const {
    Placement placement{.collider = &collider, .proxy = collider._proxy, .tree = collider._tree};
    // `isFound` stays false, which makes `Apply` take the collider out of its tree.
    if (!collider.IsActiveAndEnabled() || !collider.IsReported() || !collider.HasShapes()) return placement;
    placement.isFound = true;
    placement.newTree = TreeFor(collider);
    placement.entry = {&collider, collider.Bounds(), LayerOf(collider), collider._creationOrder};
    return placement;
}

// Takes the same steps as `Place`, but from the values read beforehand. It changes the trees, so
// it runs on the calling thread only.
void Physics::Apply(const Placement& placement) {
    Collider& collider = *placement.collider;
    if (!placement.isFound) return Remove(collider);
    const int tree = placement.newTree;
    int proxy = placement.proxy;
    if (placement.tree != tree && proxy != Collider::NO_PROXY) {
        _trees[placement.tree].Remove(proxy);
        // Clearing both copies sends it on to the insertion below.
        collider._proxy = proxy = Collider::NO_PROXY;
    }
    const Entry& entry = placement.entry;
    if (proxy == Collider::NO_PROXY) {
        collider._proxy = _trees[tree].Insert(entry.bounds, entry);
        collider._tree = tree;
    } else {
        _trees[tree].Move(proxy, entry.bounds);
        _trees[tree].PayloadOf(proxy) = entry;
    }
}

int Physics::FindInArea(Hits hits, Layers layers) {
    Refresh(layers);
    Collect(_area, layers);
    // The next query adds its shape to the same footprint, which must be empty by then.
    _area.Clear();
    return HandOver(hits);
}

// Appends to `_found` without clearing it, so that `FindTouching` can call it for one collider
// after another. The tests run from cheap to dear: layer, bounds, then the shapes themselves.
void Physics::Collect(const Footprint& area, Layers layers) {
    for (int tree = 0; tree < TREES; ++tree) {
        if (!(layers & LayersIn(tree))) continue;
        _trees[tree].Query(area.Bounds(), [&](int, const Entry& entry) {
            // The tree's boxes are wider than what they hold: what lies only near is left out without a look at it.
            if (!(layers & entry.layer) || !entry.bounds.Overlaps(area.Bounds())) return;
            Collider& collider = *entry.collider;
            if (area.Overlaps(collider.WorldFootprint()) && !collider.IsDestroyed()) {
                _found.push_back({entry.creationOrder, &collider});
            }
        });
    }
}

int Physics::HandOver(Hits hits) {
    // The tree's own order depends on how things have moved.
    std::ranges::sort(_found);
    // Equal entries are neighbours only after the sort, which `std::unique` relies on.
    const std::size_t distinct = std::unique(_found.begin(), _found.end()) - _found.begin();
    // Five found with room for three gives the three created first, and returns 3.
    const std::size_t count = std::min(distinct, hits.size());
    for (std::size_t index = 0; index < count; ++index) hits[index] = _found[index].collider;
    _found.clear();
    return static_cast<int>(count);
}

}  // namespace velmora::inline engine
