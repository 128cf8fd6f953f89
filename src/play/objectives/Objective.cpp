/*
 * Holds the found state of an objective and tells its listeners when that changes. Its events pass
 * on a shared pointer to the objective itself, so an objective must be owned by one before it is
 * found or reset.
 */
#include "play/objectives/Objective.h"

#include "core/flow/LoadAssistant.h"

namespace velmora {

Objective::Objective(std::string description, Ref<IRendererTouchpoint> rendererTouchpoint, bool unlocked)
    : RendererTouchpoint(rendererTouchpoint),
      Index(NextIndex++),
      Description(std::move(description)),
      Unlocked(unlocked) {
    // The first objective after each reset of the count renews the subscription. Unsubscribing
    // first keeps ResetIndex from being registered twice.
    if (Index != 0) return;
    LoadAssistant::OnLoadingStartedEvent.Unsubscribe(&ResetIndex);
    LoadAssistant::OnLoadingStartedEvent.Subscribe(&ResetIndex);
}

void Objective::ObjectiveFound() {
    if (Unlocked) return;
    // Set before the event, because listeners count the objectives that are still open.
    Unlocked = true;
    OnUnlocked.Raise(shared_from_this());
}

void Objective::Reset() {
    Unlocked = false;
    OnResetObjective.Raise(shared_from_this());
}

bool Objective::IsSecret() const {
    return AsInternal() && (AsInternal()->Secret || AsInternal()->Hidden);
}

bool Objective::IsHidden() const {
    return AsInternal() && AsInternal()->Hidden;
}

InternalObjective::InternalObjective(Term hint, Ref<IRendererTouchpoint> rendererTouchpoint, bool unlocked, bool hidden,
                                     bool secret)
    : Objective(hint.Name(), rendererTouchpoint, unlocked),
      LocalizedDescription(std::move(hint)),
      Hidden(hidden),
      Secret(secret) {}

}  // namespace velmora
