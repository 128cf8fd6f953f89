#pragma once

#include "engine/physics/Collider.h"

namespace velmora::inline engine {

/// The merged polygons on and below its object, which queries report once, as this collider and on its layer.
class CompositeCollider final : public Collider {
private:
    friend class PolygonCollider;

    void OnCreate() override;
    void AddShapes(Footprint& footprint) const override;
    void AddShapesBelow(const SceneObject& object, Footprint& footprint) const;
};

}  // namespace velmora::inline engine
