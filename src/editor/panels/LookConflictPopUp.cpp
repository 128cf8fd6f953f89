/*
 * Decides whether a changed look can stand beside the existing objectives, and lets the player
 * choose when it cannot. Settle validates the object and either keeps the change at once or opens
 * a pop-up with three ways out: drop the objective, delete the look-alikes, or revert. The first
 * two collect undo records and hand them to the caller's keep callback, so the change and its
 * consequences can be undone together.
 */
#include "editor/panels/LookConflictPopUp.h"

#include "core/util/Log.h"
#include "editor/tools/history/ContainerLinks.h"
#include "map/entities/ObjectiveSub.h"
#include "map/rendering/IRendererTouchpoint.h"
#include "play/objectives/Objectives.h"
#include "ui/popups/UIPopUp.h"

namespace velmora {

void LookConflictPopUp::Describe(Fields<LookConflictPopUp>& fields) {
    using Self = LookConflictPopUp;
    fields.Add("_popUpPrefab", &Self::PopUpPrefab)
        .Add("_errorTitle", &Self::ErrorTitle)
        .Add("_textInfringeOnExisting", &Self::TextInfringeOnExisting)
        .Add("_textInvalidObjective", &Self::TextInvalidObjective)
        .Add("_textInfringeAndInvalid", &Self::TextInfringeAndInvalid)
        .Add("_textMaxObjectiveCountReached", &Self::TextMaxObjectiveCountReached)
        .Add("_cancelText", &Self::CancelText)
        .Add("_deleteOtherText", &Self::DeleteOtherText)
        .Add("_objectiveRemoveText", &Self::ObjectiveRemoveText);
}

void LookConflictPopUp::Settle(Ref<IRendererTouchpoint> changed, const Keep& keep, std::function<void()> revert) const {
    // The object is dereferenced without a test here, so it must exist on entry. One without an
    // ObjectiveSub cannot conflict, and its change is kept with nothing to undo.
    if (!changed->GetAttachedObject()->GetComponent<ObjectiveSub>()) return keep({}, {});

    // Both handlers copy what they need, because a button is pressed after Settle has returned.
    // The object may be gone by then, hence the test; keep is called even so, with an empty list.
    const auto removeObjective = [changed, keep] {
        ActionList removed;
        if (changed) removed.push_back(Objectives::Instance().RemoveEquivalentObjectiveByTouchpoint(changed));
        keep(std::move(removed), {});
    };
    const auto deleteOthers = [changed, keep] {
        // Taken first, so that undoing the deletions puts each look-alike back into the container that held it.
        auto links = std::make_shared<const ContainerLinks>();
        keep(changed ? Objectives::Instance().KillAllEqualRenderers(changed) : ActionList(), std::move(links));
    };
    // Capturing by reference is fine for this one, as it only runs inside Settle. The four
    // conflicts differ in nothing but the message.
    const auto ask = [&](const Term& message) {
        UIPopUp::Show(
            {.popUp = PopUpPrefab,
             .title = ErrorTitle,
             .message = message,
             .buttons = {{ObjectiveRemoveText, removeObjective}, {DeleteOtherText, deleteOthers}, {CancelText, revert}},
             .asWindow = true});
    };

    using enum Objectives::EValidationResult;
    switch (Objectives::Instance().ValidateObjective(changed, true)) {
        case CanBecomeObjective:
        case CannotBecomeObjective:
        case IsValidObjective: return keep({}, {});
        case InfringesOnExisting: return ask(TextInfringeOnExisting);
        case IsInvalidObjective: return ask(TextInvalidObjective);
        case InfringesAndInvalid: return ask(TextInfringeAndInvalid);
        case MaxObjectiveCountExeeded: return ask(TextMaxObjectiveCountReached);
        case Invalid: break;
    }
    Log::PostLog(ESeverity::Error, "We somehow passed an invalid rendertouchpoint to objective validation!");
}

}  // namespace velmora
