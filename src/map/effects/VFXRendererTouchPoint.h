/*
 * Lets an entity without a sprite or figure of its own take part wherever a renderer touchpoint is
 * expected. Fixed answers are given here, and whatever concerns the picture goes through
 * EffectLayering to the spawned effect. That pointer is null at first, so callers test
 * CheckVariables before using it.
 */
#pragma once

#include "engine/scene/Component.h"
#include "map/rendering/IRendererTouchpoint.h"

namespace velmora {

class VFXLayering;

/// The renderer side of an entity that shows nothing but its effect.
class VFXRendererTouchPoint final : public Component,
                                    public IEntitySub,
                                    public IListenToRecordRead,
                                    public IRendererTouchpoint {
public:
    std::string Serialize(ESerializationType serializationType) override;
    void Deserialize(std::string_view data, ESerializationType serializationType) override;
    void OnRecordRead(ESerializationType) override;

    SceneObject* GetAttachedObject() const override { return &Object(); }
    // VFXSub polls this each frame before it takes over the entity's mirroring for the first time.
    bool IsDoneLoading() const override { return CheckVariables(); }
    // No two of these count as equal, not even one compared with itself.
    bool IsEqualTo(const IRendererTouchpoint&) const override { return false; }
    Box GetBounds() const override;

    EColliderType GetColliderType() const override { return EColliderType::Capsule; }
    // Reports no renderers, although one physics shape is offered as soon as the effect is there.
    int GetRendererCount() const override { return 0; }
    SceneObject* GetRendererAtIndex(int) const override { return nullptr; }
    int GetPhysicsShapeCount(int) const override { return CheckVariables() ? 1 : 0; }
    void GetPhysicsShape(std::vector<Vec2>& points, int shapeIndex, int rendererIndex) const override;

    Colour GetRendererColour() const override { return Colour::WHITE; }
    void SetRendererColour(Colour) override {}
    bool GetEnabled() const override { return Object().IsActive(); }
    void EnableRenderer() override;
    void DisableRenderer() override;

    // The argument makes no difference, as there is a single order.
    int GetSortingOrder(bool) const override { return _sortingOrder; }
    void SetSortingOrder(int order) override;
    int GetSortingLayerID() const override;
    void SetSortingLayerID(int layerID) override;
    void SendToRenderLayer(std::string_view layerName) override;
    void SendToObjectLayer(int layerId) override;

    bool GetIsFlipped() const override { return _isFlipped; }
    void Flip() override;
    Vec2 GetMirrorReferencePoint() const override;

    bool AllowMultiEdit() const override { return true; }
    bool RequireAllSelectionsToShareElement() const override { return false; }

private:
    /// Whether the effect has arrived.
    bool CheckVariables() const { return EffectLayering(); }
    VFXLayering* EffectLayering() const;

    // The whole of what this component saves.
    bool _isFlipped = false;
    // Kept here so that it can be set before the effect arrives; VFXLayering::HookTo fetches it
    // when the effect is hooked up.
    int _sortingOrder = 0;
};

}  // namespace velmora
