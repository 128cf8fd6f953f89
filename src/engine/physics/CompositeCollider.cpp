#include "engine/physics/CompositeCollider.h"

#include "engine/physics/Geometry.h"
#include "engine/physics/PolygonCollider.h"
#include "engine/scene/Scene.h"

namespace velmora::inline engine {

void CompositeCollider::OnCreate() {
    Collider::OnCreate();
    // Polygons that were there first have yet to learn whose they are.
    for (PolygonCollider* polygon : GetComponentsBelow<PolygonCollider>()) polygon->Invalidate();
}

void CompositeCollider::Invalidate() {
    _isGatherStale = true;
    Collider::Invalidate();
}

void CompositeCollider::AddShapes(Footprint& footprint) const {
    // One that is switched off hears of no change, as `WorldFootprint` says.
    if (std::exchange(_isGatherStale, false) || !IsActiveAndEnabled() || HasLostPart()) {
        _polygons.clear();
        _inner.clear();
        _paths.clear();
        _points.clear();
        GatherBelow(Object());
    }
    _marksSeen = Scene::MarkCount();
    for (const Path& path : _paths) {
        footprint.Add(std::span(_points).subspan(path.first, path.count), path.object->LocalToWorld());
    }
}

bool CompositeCollider::HasLostPart() const {
    // Gathering leaves out what is marked for destruction, and walks on below a composite that is. Whatever has gone
    // since was marked first.
    if (Scene::MarkCount() == _marksSeen) return false;
    const auto isGone = [](const auto& collider) { return !collider || collider->IsDestroyed(); };
    return std::ranges::any_of(_polygons, isGone) || std::ranges::any_of(_inner, isGone);
}

void CompositeCollider::GatherBelow(const SceneObject& object) const {
    object.ForEachComponent<PolygonCollider>([&](const PolygonCollider& polygon) {
        if (!polygon.IsMerged() || !polygon.IsEnabled()) return;
        _polygons.emplace_back(&polygon);
        for (const std::vector<Vec2>& path : polygon._paths) {
            if (!EnclosesAnArea(path)) continue;
            _paths.push_back(
                {&object, static_cast<std::uint32_t>(_points.size()), static_cast<std::uint32_t>(path.size())});
            _points.insert(_points.end(), path.begin(), path.end());
        }
    });
    object.ForEachChild([&](const SceneObject& child) {
        if (!child.IsActiveSelf()) return;
        if (const auto* inner = child.GetComponent<CompositeCollider>()) {
            _inner.emplace_back(inner);
        } else {
            GatherBelow(child);
        }
    });
}

}  // namespace velmora::inline engine
