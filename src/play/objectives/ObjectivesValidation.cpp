/*
 * Decides whether an object may become, or may stay, an objective. ValidateObjective checks the
 * list of objectives first and then, only when an objective is being made, the other objects on
 * the map and the limit from CurrentMapData. It tells objects apart by address and compares them
 * by IsEqualTo, so an object is not taken for its own look-alike.
 */
#include "map/entities/ObjectiveSub.h"
#include "map/files/CurrentMapData.h"
#include "map/rendering/IRendererTouchpoint.h"
#include "play/objectives/Objectives.h"

// A hint must point to exactly one thing, so no objective may have a look-alike.

namespace velmora {
namespace {

bool HasLookAlikeOnMap(const IRendererTouchpoint& visual) {
    return std::ranges::any_of(ObjectiveSub::AllObjectiveSubs, [&](const Ref<ObjectiveSub>& sub) {
        const IRendererTouchpoint* other = sub && !sub->IsDestroyed() ? sub->LinkedTouchpoint() : nullptr;
        return other && other != &visual && other->IsEqualTo(visual);
    });
}

}  // namespace

// GetObjective matches by looks, so an object that already is an objective gets false here too.
bool Objectives::CanBecomeObjective(const IRendererTouchpoint* rendererTouchpoint) const {
    return rendererTouchpoint && CurrentMapData::Instance().CanAddNewObjective() && !GetObjective(rendererTouchpoint);
}

Objectives::EValidationResult Objectives::ValidateObjective(const IRendererTouchpoint* rendererTouchpoint,
                                                            bool makingObjective) const {
    using enum EValidationResult;
    if (!rendererTouchpoint) return Invalid;

    bool isObjective = false;
    bool infringes = false;
    // Runs through the whole list, as the two flags can come from different entries. If A and B
    // are objectives and look alike, asking for A gives InfringesAndInvalid, while an unlisted C
    // of the same look gives InfringesOnExisting.
    for (const ObjectivePtr& objective : _objectives) {
        const IRendererTouchpoint* other = objective->RendererTouchpoint;
        isObjective |= other == rendererTouchpoint;
        infringes |= other && other != rendererTouchpoint && rendererTouchpoint->IsEqualTo(*other);
    }
    if (infringes) return isObjective ? InfringesAndInvalid : InfringesOnExisting;

    const EValidationResult valid = isObjective ? IsValidObjective : CanBecomeObjective;
    if (!makingObjective) return valid;

    const bool hasRoom = CurrentMapData::Instance().CanAddNewObjective();
    if (!HasLookAlikeOnMap(*rendererTouchpoint)) return hasRoom ? valid : MaxObjectiveCountExeeded;
    // Comes before the answer about the limit, so a look-alike is reported even on a full map.
    if (!isObjective) return CannotBecomeObjective;
    if (hasRoom) return IsInvalidObjective;
    CurrentMapData::OnMaxObjectiveCountExeededEvent.Raise();
    return MaxObjectiveCountExeeded;
}

}  // namespace velmora
