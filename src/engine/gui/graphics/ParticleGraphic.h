#pragma once

#include "engine/gui/graphics/Graphic.h"
#include "engine/render/particles/ParticleEmitter.h"

namespace velmora::inline engine {

/// Particles in the interface, on the unscaled clock. They start from the rectangle's pivot, and their recipe's lengths
/// are in canvas units.
class ParticleGraphic final : public Graphic, public ParticleEmitter {
public:
    static void Describe(Fields<ParticleGraphic>& fields);

    Box DrawnBounds() const override { return ParticleBounds(); }
    void Draw(DrawList& list, const Brush& brush) override;

private:
    SceneObject& Owner() const override { return Object(); }
    void OnEnable() override;
    void OnDisable() override;
    void OnAfterFrame() override { Advance(Time::UnscaledDelta()); }
};

}  // namespace velmora::inline engine
