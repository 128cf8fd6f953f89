/*
 * Joins a graphic to a particle emitter, so that particles are drawn in tree order with the
 * interface. Enabling and disabling must reach both bases, the graphic for its layout and the
 * emitter for its particles.
 */
#include "engine/gui/graphics/ParticleGraphic.h"

namespace velmora::inline engine {

void ParticleGraphic::Describe(Fields<ParticleGraphic>& fields) {
    fields.Inherit<Graphic>().Inherit<ParticleEmitter>();
}

void ParticleGraphic::OnEnable() {
    Graphic::OnEnable();
    OnEmitterEnabled();
}

void ParticleGraphic::OnDisable() {
    Graphic::OnDisable();
    OnEmitterDisabled();
}

void ParticleGraphic::Draw(DrawList& list, const Brush& brush) {
    DrawParticles(list, brush.toScreen, Sprite::PIXELS_PER_UNIT, brush.colour);
}

}  // namespace velmora::inline engine
