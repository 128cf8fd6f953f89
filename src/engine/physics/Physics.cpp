#include "engine/physics/Physics.h"

#include <bit>
#include <utility>

#include "engine/physics/Body.h"

namespace velmora::inline engine {
namespace {

Physics::Layers LayerOf(const Collider& collider) {
    return std::rotl(Physics::Layers{1}, collider.Object().Layer());
}

bool IsOn(Physics::Layers layers, const Collider& collider) {
    return layers & LayerOf(collider);
}

}  // namespace

Physics::Physics(Layers apartLayers) : _apartLayers(apartLayers) {}

Physics::~Physics() = default;

int Physics::FindAt(Vec2 point, Hits hits, Layers layers) {
    return FindInCircle(point, 0, hits, layers);
}

int Physics::FindInCircle(Vec2 centre, float radius, Hits hits, Layers layers) {
    Physics& physics = Get();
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
    physics.Refresh(ALL_LAYERS);
    for (const Collider* own : body.GetComponentsBelow<Collider>()) {
        if (own->_proxy != Collider::NO_PROXY) physics.Collect(own->WorldFootprint(), layers);
    }
    std::erase_if(physics._found,
                  [&](const Found& found) { return found.collider->Object().IsWithin(&body.Object()); });
    return physics.HandOver(hits);
}

int Physics::TreeFor(const Collider& collider) const {
    return IsOn(_apartLayers, collider) ? APART : 1 - APART;
}

void Physics::AwaitRefresh(Collider& collider, int tree) {
    if (!std::exchange(collider._isAwaitingRefresh[tree], true)) _awaitingRefresh[tree].emplace_back(&collider);
}

void Physics::Remove(Collider& collider) {
    if (collider._proxy == Collider::NO_PROXY) return;
    _trees[collider._tree].Remove(std::exchange(collider._proxy, Collider::NO_PROXY));
}

void Physics::Refresh(Layers layers) {
    for (int tree = 0; tree < TREES; ++tree) {
        std::vector<Ref<Collider>>& awaiting = _awaitingRefresh[tree];
        if (!(layers & LayersIn(tree)) || awaiting.empty()) continue;
        // When most of it has moved, as when everything is dragged, the tree is built anew once.
        BoxTree<Entry>& boxes = _trees[tree];
        if (2 * awaiting.size() >= static_cast<std::size_t>(boxes.LeafCount())) boxes.Defer();
        for (const Ref<Collider>& collider : awaiting) {
            if (!collider) continue;
            collider->_isAwaitingRefresh[tree] = false;
            Place(*collider);
        }
        awaiting.clear();
        boxes.Finish();
    }
}

void Physics::Place(Collider& collider) {
    if (!collider.IsActiveAndEnabled() || !collider.IsReported() || !collider.HasShapes()) return Remove(collider);
    const int tree = TreeFor(collider);
    if (collider._tree != tree) Remove(collider);
    const Box bounds = collider.Bounds();
    const Entry entry{&collider, bounds, LayerOf(collider), collider._creationOrder};
    if (collider._proxy == Collider::NO_PROXY) {
        collider._proxy = _trees[tree].Insert(bounds, entry);
        collider._tree = tree;
    } else {
        _trees[tree].Move(collider._proxy, bounds);
        _trees[tree].PayloadOf(collider._proxy) = entry;
    }
}

int Physics::FindInArea(Hits hits, Layers layers) {
    Refresh(layers);
    Collect(_area, layers);
    _area.Clear();
    return HandOver(hits);
}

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
    const std::size_t distinct = std::unique(_found.begin(), _found.end()) - _found.begin();
    const std::size_t count = std::min(distinct, hits.size());
    for (std::size_t index = 0; index < count; ++index) hits[index] = _found[index].collider;
    _found.clear();
    return static_cast<int>(count);
}

}  // namespace velmora::inline engine
