/*
 * Forwards what is asked of a renderer to the VFXLayering of the effect that the entity's VFXSub
 * has spawned. Until that effect arrives, requests to it are dropped and queries get neutral
 * answers. Order and mirroring are kept here and announced by events.
 */
#include "map/effects/VFXRendererTouchPoint.h"

#include "engine/physics/SizedColliders.h"
#include "map/effects/VFXLayering.h"
#include "map/effects/VFXSub.h"

namespace velmora {

std::string VFXRendererTouchPoint::Serialize(ESerializationType) {
    return SerializationHelper::Serialize(_isFlipped);
}

void VFXRendererTouchPoint::Deserialize(std::string_view data, ESerializationType) {
    SerializationHelper::Deserialize(_isFlipped, data);
}

void VFXRendererTouchPoint::OnRecordRead(ESerializationType) {
    const auto* effect = GetComponent<VFXSub>();
    // This asks whether the id was resolved to effect data, not whether the object exists, since
    // spawning takes at least a frame more.
    if (!effect || !effect->HasEffect()) throw ParseError("An entity that is only an effect has none");
}

// Looked up on each call, because VFXSub can replace the object with another variant.
VFXLayering* VFXRendererTouchPoint::EffectLayering() const {
    const auto* effect = GetComponent<VFXSub>();
    const SceneObject* object = effect ? effect->ParticleObject() : nullptr;
    return object ? object->GetComponent<VFXLayering>() : nullptr;
}

Box VFXRendererTouchPoint::GetBounds() const {
    const auto* collider = GetComponent<CapsuleCollider>();
    return collider ? collider->Bounds() : Box::Around(Position(), Vec2(0));
}

void VFXRendererTouchPoint::GetPhysicsShape(std::vector<Vec2>& points, int, int) const {
    if (CheckVariables()) points.push_back(EffectLayering()->GetSize());
}

void VFXRendererTouchPoint::EnableRenderer() {
    if (CheckVariables()) EffectLayering()->SetRendererEnabled(true);
}

void VFXRendererTouchPoint::DisableRenderer() {
    if (CheckVariables()) EffectLayering()->SetRendererEnabled(false);
}

void VFXRendererTouchPoint::SetSortingOrder(int order) {
    // The new order is stored before the event, since listeners read it back through
    // GetSortingOrder. Setting the same order again raises nothing.
    if (std::exchange(_sortingOrder, order) != order) _onSortingOrderChanged.Raise(this);
}

int VFXRendererTouchPoint::GetSortingLayerID() const {
    // A layering without renderers answers -1, which is raised to 0 here.
    return CheckVariables() ? std::max(EffectLayering()->GetSortingLayerID(), 0) : 0;
}

void VFXRendererTouchPoint::SetSortingLayerID(int layerID) {
    if (CheckVariables()) EffectLayering()->SetSortingLayerID(layerID);
}

void VFXRendererTouchPoint::SendToRenderLayer(std::string_view layerName) {
    if (CheckVariables()) EffectLayering()->SendToRendererLayer(layerName);
}

void VFXRendererTouchPoint::SendToObjectLayer(int layerId) {
    if (!CheckVariables()) return;
    for (Renderer* renderer : EffectLayering()->GetComponentsBelow<Renderer>()) renderer->Object().SetLayer(layerId);
}

void VFXRendererTouchPoint::Flip() {
    _isFlipped = !_isFlipped;
    // Raised after the change, because VFXSub::Mirror compares GetIsFlipped with its own state.
    _onMirrored.Raise(this);
}

Vec2 VFXRendererTouchPoint::GetMirrorReferencePoint() const {
    // VFXSub recognises this as the effect's own place and then mirrors the offset about the
    // entity itself.
    return CheckVariables() ? Vec2(EffectLayering()->Object().LocalPosition()) : Vec2(0);
}

}  // namespace velmora
