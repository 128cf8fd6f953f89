#include "engine/physics/CompositeCollider.h"

#include "engine/physics/PolygonCollider.h"

namespace velmora::inline engine {

void CompositeCollider::OnCreate() {
    Collider::OnCreate();
    // Polygons that were there first have yet to learn whose they are.
    for (PolygonCollider* polygon : GetComponentsBelow<PolygonCollider>()) polygon->Invalidate();
}

void CompositeCollider::AddShapes(Footprint& footprint) const {
    AddShapesBelow(Object(), footprint);
}

void CompositeCollider::AddShapesBelow(const SceneObject& object, Footprint& footprint) const {
    object.ForEachComponent<PolygonCollider>([&](const PolygonCollider& polygon) {
        if (polygon.IsMerged() && polygon.IsEnabled()) polygon.AddShapes(footprint);
    });
    object.ForEachChild([&](const SceneObject& child) {
        if (child.IsActiveSelf() && !child.GetComponent<CompositeCollider>()) AddShapesBelow(child, footprint);
    });
}

}  // namespace velmora::inline engine
