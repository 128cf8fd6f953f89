#pragma once

#include <functional>

#include "editor/tools/history/TrackedAction.h"
#include "engine/scene/Template.h"
#include "engine/text/Term.h"

namespace velmora {

class IRendererTouchpoint;

/// Checks an object whose look has just changed against the objectives, and on a conflict asks what is to give way.
class LookConflictPopUp final : public Asset {
public:
    /// Takes the undo records of what gave way and, when things were deleted, where they were held before.
    using Keep = std::function<void(ActionList, std::shared_ptr<const ContainerLinks>)>;

    static void Describe(Fields<LookConflictPopUp>& fields);

    /// Calls one of the two, at once or with the player's answer.
    void Settle(Ref<IRendererTouchpoint> changed, const Keep& keep, std::function<void()> revert) const;

    AssetRef<Template> PopUpPrefab;
    Term ErrorTitle;
    Term TextInfringeOnExisting;
    Term TextInvalidObjective;
    Term TextInfringeAndInvalid;
    Term TextMaxObjectiveCountReached;
    Term CancelText;
    Term DeleteOtherText;
    Term ObjectiveRemoveText;
};

}  // namespace velmora
