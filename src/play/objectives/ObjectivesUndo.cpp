/*
 * Takes look-alikes and objectives off the map and hands back records from which the history can
 * undo it. Both methods match by IsEqualTo, so looks count as well as identity. One deletes whole
 * objects, the other takes away only the objective and leaves its object in place.
 */
#include "editor/tools/clipboard/ArchitectClipBoard.h"
#include "editor/tools/history/LifetimeActions.h"
#include "editor/tools/history/ObjectiveActions.h"
#include "map/entities/ObjectiveSub.h"
#include "map/rendering/IRendererTouchpoint.h"
#include "play/objectives/Objectives.h"

namespace velmora {

ActionList Objectives::KillAllEqualRenderers(const IRendererTouchpoint* rendererTouchpoint,
                                             std::span<IRendererTouchpoint* const> exceptions) {
    ActionList deletions;
    if (!rendererTouchpoint) return deletions;
    // Walks an OrderedSet built here and not AllObjectiveSubs itself, since DeleteObject runs
    // inside the loop.
    for (const Ref<ObjectiveSub>& sub : OrderedSet(ObjectiveSub::AllObjectiveSubs)) {
        const IRendererTouchpoint* other = sub && !sub->IsDestroyed() ? sub->LinkedTouchpoint() : nullptr;
        if (!other || other == rendererTouchpoint || !other->IsEqualTo(*rendererTouchpoint)) continue;
        if (std::ranges::count(exceptions, other) > 0) continue;
        if (auto deletion = ArchitectClipBoard::DeleteObject(&sub->Object())) deletions.push_back(std::move(deletion));
    }
    return deletions;
}

std::unique_ptr<TrackedAction> Objectives::RemoveEquivalentObjectiveByTouchpoint(
    const IRendererTouchpoint* rendererTouchpoint) {
    if (!rendererTouchpoint) return nullptr;
    // Searches from the back: with A, B, C in the list and A and C alike, C is removed.
    const auto found = std::find_if(_objectives.rbegin(), _objectives.rend(), [&](const ObjectivePtr& objective) {
        const IRendererTouchpoint* own = objective->RendererTouchpoint;
        return own && (own == rendererTouchpoint || own->IsEqualTo(*rendererTouchpoint));
    });
    if (found == _objectives.rend()) return nullptr;

    // Held by value, because Remove takes out the element that the iterator points to.
    const ObjectivePtr objective = *found;
    auto* sub = objective->RendererTouchpoint->GetAttachedObject()->GetComponent<ObjectiveSub>();
    // Made before the link and the list entry go, while the objective is still whole.
    auto removal = std::make_unique<CreateNewObjectiveAction>(sub, objective->Description, true);
    sub->SetLinkedObjective(nullptr);
    Remove(objective);
    return removal;
}

}  // namespace velmora
