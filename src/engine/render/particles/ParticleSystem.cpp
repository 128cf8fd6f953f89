/*
 * Joins an emitter to a renderer: enabling starts both, and drawing hands the emitter the object's
 * placement and tint.
 */
#include "engine/render/particles/ParticleSystem.h"

namespace velmora::inline engine {

void ParticleSystem::Describe(Fields<ParticleSystem>& fields) {
    fields.Inherit<Renderer>().Inherit<ParticleEmitter>();
}

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    OnEmitterEnabled();
}

void ParticleSystem::Draw(DrawList& list) {
    // Hiding skips only the drawing.
    if (_visible) DrawParticles(list, Object().LocalToWorld(), 1, Tint());
}

}  // namespace velmora::inline engine
