#pragma once

#include <array>
#include <cstdint>

#include "engine/physics/Footprint.h"
#include "engine/scene/Component.h"

namespace velmora::inline engine {

/// The area by which physics queries find an object, on that object's layer. Changing or moving it costs next to
/// nothing: the work waits until somebody asks.
class Collider : public Component {
public:
    /// In the world, and also while it is switched off. Without shapes it is the point at the object's position.
    Box Bounds() const;
    /// False when all that it was given is degenerate, not finite or outside the world.
    bool HasShapes() const { return !WorldFootprint().IsEmpty(); }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnParentChanged() override;
    void OnLayerChanged() override;

    /// To be called whenever `AddShapes` would add something else.
    virtual void Invalidate();
    /// What `Invalidate` does when only the world placement has changed, which is far the most frequent.
    virtual void InvalidateAfterMove() { Invalidate(); }
    virtual void AddShapes(Footprint& footprint) const = 0;
    /// Whether queries report it, rather than another collider in its place.
    virtual bool IsReported() const { return true; }
    /// Whether `AddShapes` would now write nothing but this collider and read nothing that anything else writes, so
    /// that it may run on a worker beside other colliders'.
    virtual bool AddsShapesAlone() const { return true; }

private:
    friend class Physics;

    static constexpr int NO_PROXY = -1;

    void OnTransformChanged() override;
    const Footprint& WorldFootprint() const;

    // A query reads these just before the footprint's lists, and so they lie beside them.
    mutable bool _isFootprintStale = true;
    /// In each of the trees of `Physics`.
    std::array<bool, 2> _isAwaitingRefresh{};
    int _proxy = NO_PROXY;
    mutable Footprint _footprint;
    /// The one that holds the proxy.
    int _tree = 0;
    /// Its object's layer when it was last invalidated, which every change of that layer does: placing it reads this
    /// rather than the object, which a refresh would otherwise read for nothing else.
    int _layer = 0;
    std::uint64_t _creationOrder = 0;
};

}  // namespace velmora::inline engine
