#pragma once

#include "engine/scene/Component.h"
#include "map/rendering/IRendererTouchpoint.h"

namespace velmora {

inline namespace engine {
class PolygonCollider;
}

/// Builds the shapes by which clicks find an entity from what its renderer side reports, and again when it is flipped.
class GenerateColliderFromChildren final : public Component {
public:
    // How far a simplified outline may stray, in world units.
    static constexpr float TOLERANCE_DEFAULT = 0.05f;
    static constexpr float TOLERANCE_LOWERED = 0.015f;

    static void Describe(Fields<GenerateColliderFromChildren>& fields);

    void GenerateCollider(EColliderType colliderType, bool fromFlip);

private:
    void OnStart() override;

    Routine BuildWhenLoaded();
    bool HasShapesToBuild() const;
    void FollowFlip();
    void BuildComposite();
    void TraceRenderer(PolygonCollider& collider, int rendererIndex, float tolerance) const;
    void BuildCapsule();
    void MirrorAuthoredPolygons();

    bool _onStart = true;
    Ref<IRendererTouchpoint> _rendererTouchpoint;
    bool _cachedFlip = false;
};

}  // namespace velmora
