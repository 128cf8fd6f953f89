#include "engine/physics/Physics.h"

#include <bit>
#include <utility>

#include <box2d/b2_dynamic_tree.h>

#include "engine/physics/Body.h"

namespace velmora::inline engine {
namespace {

b2AABB ToTree(const Box& box) {
    return {{box.min.x, box.min.y}, {box.max.x, box.max.y}};
}

/// Gives the visitor the proxy of each entry whose box overlaps that one.
template <class Visitor>
void ForEachNear(const b2DynamicTree& tree, const Box& box, const Visitor& visit) {
    struct {
        bool QueryCallback(int proxy) const {
            visitor(proxy);
            return true;
        }

        const Visitor& visitor;
    } callback{visit};
    tree.Query(&callback, ToTree(box));
}

Physics::Layers LayerOf(const Collider& collider) {
    return std::rotl(Physics::Layers{1}, collider.Object().Layer());
}

bool IsOn(Physics::Layers layers, const Collider& collider) {
    return layers & LayerOf(collider);
}

}  // namespace

Physics::Physics(Layers apartLayers)
    : _apartLayers(apartLayers), _trees{std::make_unique<b2DynamicTree>(), std::make_unique<b2DynamicTree>()} {}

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
    _trees[collider._tree]->DestroyProxy(std::exchange(collider._proxy, Collider::NO_PROXY));
}

void Physics::Refresh(Layers layers) {
    for (int tree = 0; tree < TREES; ++tree) {
        if (!(layers & LayersIn(tree))) continue;
        for (const Ref<Collider>& collider : _awaitingRefresh[tree]) {
            if (!collider) continue;
            collider->_isAwaitingRefresh[tree] = false;
            Place(*collider);
        }
        _awaitingRefresh[tree].clear();
    }
}

void Physics::Place(Collider& collider) {
    if (!collider.IsActiveAndEnabled() || !collider.IsReported() || !collider.HasShapes()) return Remove(collider);
    const int tree = TreeFor(collider);
    if (collider._tree != tree) Remove(collider);
    const Box bounds = collider.Bounds();
    if (collider._proxy == Collider::NO_PROXY) {
        collider._proxy = _trees[tree]->CreateProxy(ToTree(bounds), &collider);
        collider._tree = tree;
    } else {
        _trees[tree]->MoveProxy(collider._proxy, ToTree(bounds), {0, 0});
    }
    std::vector<Entry>& entries = _entries[tree];
    if (std::cmp_greater_equal(collider._proxy, entries.size())) entries.resize(collider._proxy + 1);
    entries[collider._proxy] = {&collider, bounds, LayerOf(collider), collider._creationOrder};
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
        const std::vector<Entry>& entries = _entries[tree];
        ForEachNear(*_trees[tree], area.Bounds(), [&](int proxy) {
            // The tree's boxes are wider than what they hold: what lies only near is left out without a look at it.
            const Entry& entry = entries[proxy];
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
