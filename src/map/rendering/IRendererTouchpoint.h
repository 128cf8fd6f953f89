#pragma once

#include <string_view>
#include <vector>

#include "engine/base/Colour.h"
#include "engine/base/Event.h"
#include "engine/base/Math.h"
#include "map/entities/EntityInterfaces.h"

namespace velmora {

inline namespace engine {
class SceneObject;
}

/// The kind of click shape that is built for an entity.
enum class EColliderType { None, Polygon, Capsule, Box, NonGeneratedPolygon };

/// The one handle by which the game reaches an entity's visuals, however they are drawn.
class IRendererTouchpoint : public IAppearInContextMenu {
public:
    /// Carries the new layer's id.
    using SortingLayerChangeEvent = Event<int>;
    using RendererEvent = Event<IRendererTouchpoint*>;

    virtual SceneObject* GetAttachedObject() const = 0;
    /// Whether the visuals exist and their assets have arrived or failed.
    virtual bool IsDoneLoading() const = 0;
    /// Whether a player could mistake one for the other.
    virtual bool IsEqualTo(const IRendererTouchpoint& other) const = 0;
    /// In the world.
    virtual Box GetBounds() const = 0;

    virtual EColliderType GetColliderType() const = 0;
    virtual int GetRendererCount() const = 0;
    virtual SceneObject* GetRendererAtIndex(int index) const = 0;
    virtual int GetPhysicsShapeCount(int rendererIndex) const = 0;
    /// Appends an outline, moved by the renderer's local position (whose x is negated while flipped) but not itself
    /// mirrored. A capsule appends its size and its offset.
    virtual void GetPhysicsShape(std::vector<Vec2>& points, int shapeIndex, int rendererIndex) const = 0;

    /// A tint over the whole visual, apart from its own colours; white when there is none.
    virtual Colour GetRendererColour() const = 0;
    virtual void SetRendererColour(Colour tint) = 0;
    virtual bool GetEnabled() const = 0;
    virtual void EnableRenderer() = 0;
    virtual void DisableRenderer() = 0;

    /// With `upperOrder`, the highest order that any of its renderers uses.
    virtual int GetSortingOrder(bool upperOrder) const = 0;
    virtual void SetSortingOrder(int order) = 0;
    /// The sorting group whose members are drawn right after it, or -1.
    virtual int GetManagedSortingGroup() const { return -1; }
    virtual int GetSortingLayerID() const = 0;
    virtual void SetSortingLayerID(int layerID) = 0;
    virtual void SendToRenderLayer(std::string_view layerName) = 0;
    virtual void SendToObjectLayer(int layerId) = 0;

    virtual bool GetIsFlipped() const = 0;
    virtual void Flip() = 0;
    /// The local point about which it mirrors.
    virtual Vec2 GetMirrorReferencePoint() const = 0;

    // These take what `Event::Subscribe` and `Event::Unsubscribe` take.
    void AssignToSortingChangeEvent(auto... receiver) { _onSortingOrderChanged.Subscribe(receiver...); }
    void RemoveFromSortingChangeEvent(auto... receiver) { _onSortingOrderChanged.Unsubscribe(receiver...); }
    void AssignToMirrorEvent(auto... receiver) { _onMirrored.Subscribe(receiver...); }
    void RemoveFromMirrorEvent(auto... receiver) { _onMirrored.Unsubscribe(receiver...); }

    SortingLayerChangeEvent OnSortingLayerChanged;

protected:
    RendererEvent _onSortingOrderChanged;
    RendererEvent _onMirrored;
};

}  // namespace velmora
