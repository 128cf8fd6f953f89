#pragma once

#include "editor/panels/objectives/ObjectiveGroupResult.h"
#include "editor/tools/history/TrackedAction.h"
#include "engine/scene/Component.h"

namespace velmora {

/// One object's row in the objective editor. It turns what its controls show into actions, which the caller performs.
class ObjectiveGroup final : public Component {
public:
    using OnObjectiveLinked = Event<ObjectiveSub*>;
    using ApplyChanges = Event<ObjectiveGroupResult&>;

    static void Describe(Fields<ObjectiveGroup>& fields);

    void LinkObjective(ObjectiveSub* sub);
    /// Nothing while the object is no objective.
    const Objective* LinkedObjective() const;

    bool Changed() const { return _changed; }
    void SetChanged(bool changed) { _changed = changed; }

    /// Nothing if the row was not touched, or asks for what is already so.
    std::unique_ptr<TrackedAction> GetResultingAction();
    /// Joins the shared objective if there is one and the object has not yet; otherwise gives the plain action.
    ActionList GetResultingActionMulti(const Objective* shared);
    /// Call it once the actions are performed. False if the object was to become an objective and has not.
    bool FinishApplying();

    OnObjectiveLinked OnObjectiveLinkedEvent;
    /// Each control writes its share of the record.
    ApplyChanges OnApplyChanges;
    Event<> OnRefused;

private:
    std::unique_ptr<TrackedAction> GetRemoveObjectiveAction() const;
    std::unique_ptr<TrackedAction> GetUpdateObjectiveAction() const;
    ActionList ChangeObjectiveToMultiObjective(const Objective& shared);

    Ref<ObjectiveSub> _objectiveSub;
    ObjectiveGroupResult _result;
    bool _changed = false;
};

}  // namespace velmora
