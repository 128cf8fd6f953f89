/*
 * Removes objects after a delay or once their particles have died out.
 */
#include "core/util/SceneHelpers.h"

#include "engine/render/particles/ParticleSystem.h"

namespace velmora {

void DelayedSelfDestruct::Describe(Fields<DelayedSelfDestruct>& fields) {
    fields.Add("_delay", &DelayedSelfDestruct::_delay);
}

void DelayedSelfDestruct::OnCreate() {
    StartRoutine(DestroyAfterDelay());
}

Routine DelayedSelfDestruct::DestroyAfterDelay() {
    // A delay of zero or less skips the wait altogether.
    if (_delay > 0) co_await Seconds(_delay);
    Object().Destroy();
}

void SelfDestructOnParticleComplete::OnFrame() {
    // Polled each frame, and needs a `ParticleSystem` on the same object.
    if (!RequireComponent<ParticleSystem>()->IsAlive()) Object().Destroy();
}

}  // namespace velmora
