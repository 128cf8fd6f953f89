/*
 * Lists the recipe's fields under their members' own names, in the order of the struct.
 * ParticleEmitter takes the list over through Inherit.
 */
#include "engine/render/particles/ParticleRecipe.h"

namespace velmora::inline engine {

// A field added to the struct must be added here as well, since nothing finds it by itself.
void ParticleRecipe::Describe(Fields<ParticleRecipe>& fields) {
    using Self = ParticleRecipe;
    fields.Add("sprites", &Self::sprites).Add("colours", &Self::colours).Add("glows", &Self::glows);
    fields.Add("playOnEnable", &Self::playOnEnable).Add("looping", &Self::looping).Add("prewarm", &Self::prewarm);
    fields.Add("delay", &Self::delay).Add("duration", &Self::duration);
    fields.Add("rate", &Self::rate).Add("burst", &Self::burst).Add("limit", &Self::limit);
    fields.Add("areaSize", &Self::areaSize).Add("areaOffset", &Self::areaOffset).Add("round", &Self::round);
    fields.Add("trails", &Self::trails).Add("lifetime", &Self::lifetime);
    fields.Add("size", &Self::size).Add("height", &Self::height);
    fields.Add("sizeOverLife", &Self::sizeOverLife).Add("alphaOverLife", &Self::alphaOverLife);
    fields.Add("speed", &Self::speed).Add("direction", &Self::direction);
    // Gravity acts on velocities in the object's own space, so it turns with the object.
    fields.Add("gravity", &Self::gravity).Add("drag", &Self::drag);
    fields.Add("sway", &Self::sway).Add("swayRate", &Self::swayRate).Add("flutters", &Self::flutters);
    fields.Add("rotation", &Self::rotation).Add("spin", &Self::spin).Add("facesMotion", &Self::facesMotion);
}

}  // namespace velmora::inline engine
