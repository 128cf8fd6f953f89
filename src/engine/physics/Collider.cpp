#include "engine/physics/Collider.h"

#include "engine/physics/Physics.h"

namespace velmora::inline engine {

Box Collider::Bounds() const {
    return HasShapes() ? _footprint.Bounds() : Box::Around(Position(), {});
}

void Collider::OnCreate() {
    _creationOrder = Physics::Get()._collidersCreated++;
}

void Collider::OnEnable() {
    Invalidate();
}

void Collider::OnDisable() {
    Physics::Get().Remove(*this);
    Invalidate();
}

void Collider::OnParentChanged() {
    Invalidate();
}

void Collider::OnLayerChanged() {
    Invalidate();
}

void Collider::OnTransformChanged() {
    InvalidateAfterMove();
}

void Collider::Invalidate() {
    _isFootprintStale = true;
    _layer = Object().Layer();
    if (_proxy == NO_PROXY && !(IsActiveAndEnabled() && IsReported())) return;
    // Once its layer has changed, it is still found in one tree and belongs in the other.
    Physics& physics = Physics::Get();
    physics.AwaitRefresh(*this, physics.TreeFor(*this));
    if (_proxy != NO_PROXY) physics.AwaitRefresh(*this, _tree);
}

const Footprint& Collider::WorldFootprint() const {
    // One that is switched off may never have been created, and then hears of no change.
    if (std::exchange(_isFootprintStale, false) || !IsActiveAndEnabled()) {
        _footprint.Clear();
        AddShapes(_footprint);
    }
    return _footprint;
}

}  // namespace velmora::inline engine
