/*
 * Presents one SpriteRenderer on the same object through the renderer interface, mostly by
 * forwarding calls to it. The renderer is fetched in OnCreate and followed without a null check,
 * so the calls that reach it must come after that.
 */
#pragma once

#include "engine/render/SpriteRenderer.h"
#include "map/rendering/IRendererTouchpoint.h"

namespace velmora {

/// The visual of an entity that is one fixed sprite on its own object. It is not saved.
class SpriteRendererTouchpoint final : public Component, public IRendererTouchpoint {
public:
    SceneObject* GetAttachedObject() const override { return &Object(); }
    // There is no loading step here, so code that waits for this has nothing to wait for.
    bool IsDoneLoading() const override { return true; }
    // Never equal, not even when compared with itself.
    bool IsEqualTo(const IRendererTouchpoint&) const override { return false; }
    Box GetBounds() const override { return _spriteRenderer->Bounds(); }

    EColliderType GetColliderType() const override { return EColliderType::Polygon; }
    int GetRendererCount() const override { return 1; }
    // With just one renderer, every index gives this object, and none is checked.
    SceneObject* GetRendererAtIndex(int) const override { return &Object(); }
    int GetPhysicsShapeCount(int rendererIndex) const override;
    void GetPhysicsShape(std::vector<Vec2>& points, int shapeIndex, int rendererIndex) const override;

    Colour GetRendererColour() const override { return _spriteRenderer->Tint(); }
    void SetRendererColour(Colour tint) override { _spriteRenderer->SetTint(tint); }
    // These three concern the renderer alone; the touchpoint component itself stays enabled.
    bool GetEnabled() const override { return _spriteRenderer->IsEnabled(); }
    void EnableRenderer() override { _spriteRenderer->SetEnabled(true); }
    void DisableRenderer() override { _spriteRenderer->SetEnabled(false); }

    // The flag makes no difference here, as a single renderer has a single order.
    int GetSortingOrder(bool) const override { return _spriteRenderer->Order(); }
    void SetSortingOrder(int order) override { _spriteRenderer->SetOrder(order); }
    int GetSortingLayerID() const override { return _spriteRenderer->SortingLayer(); }
    void SetSortingLayerID(int layerID) override { _spriteRenderer->SetSortingLayer(layerID); }
    void SendToRenderLayer(std::string_view layerName) override;
    // This layer belongs to the scene object and is separate from the renderer's sorting layer
    // above.
    void SendToObjectLayer(int layerId) override { Object().SetLayer(layerId); }

    bool GetIsFlipped() const override { return _spriteRenderer->IsFlipped(); }
    void Flip() override;
    Vec2 GetMirrorReferencePoint() const override { return {0, 0}; }

    bool AllowMultiEdit() const override { return true; }

private:
    void OnCreate() override { _spriteRenderer = RequireComponent<SpriteRenderer>(); }

    Ref<SpriteRenderer> _spriteRenderer;
};

}  // namespace velmora
