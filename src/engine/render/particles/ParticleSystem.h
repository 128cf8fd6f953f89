#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/particles/ParticleEmitter.h"

namespace velmora::inline engine {

/// Particles in the world, on the scaled clock.
class ParticleSystem final : public Renderer, public ParticleEmitter {
public:
    static void Describe(Fields<ParticleSystem>& fields);

    /// Hiding lets the effect run on, whereas disabling ends it.
    bool IsVisible() const { return _visible; }
    void SetVisible(bool visible) { _visible = visible; }

    Box Bounds() const override { return Object().LocalToWorld().Enclose(ParticleBounds()); }
    void Draw(DrawList& list) override;

private:
    SceneObject& Owner() const override { return Object(); }
    void OnEnable() override;
    void OnDisable() override { OnEmitterDisabled(); }
    void OnAfterFrame() override { Advance(Time::Delta()); }

    bool _visible = true;
};

}  // namespace velmora::inline engine
