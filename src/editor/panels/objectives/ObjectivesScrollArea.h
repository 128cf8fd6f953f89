#pragma once

#include <vector>

#include "engine/scene/Template.h"
#include "ui/ButtonAction.h"

namespace velmora {

inline namespace engine {
class Text;
}

class ObjectiveGroup;

/// The objective editor's list, with a row for each selected object. Nothing changes until it is applied.
class ObjectivesScrollArea final : public Component {
public:
    static void Describe(Fields<ObjectivesScrollArea>& fields);

    const std::vector<Ref<ObjectiveGroup>>& CreatedObjects() const { return _createdObjects; }
    /// While it is on only the first row shows, and applying makes any of the objects fulfil that row's objective.
    void ChangeMultiObjective(bool active);
    /// Makes one undo step of all rows. False if an object could not become an objective.
    bool ApplyChanges();

private:
    void OnStart() override { StartRoutine(BuildRows()); }
    Routine BuildRows();

    AssetRef<Template> _objectiveGroupAssetReference;
    Ref<Text> _objectiveCounter;
    std::vector<Ref<ObjectiveGroup>> _createdObjects;
    bool _isMultiObjective = false;
};

/// Applies the objective editor and closes it, unless a row was refused.
class ApplyObjectiveChangesButton final : public ButtonAction {
public:
    static void Describe(Fields<ApplyObjectiveChangesButton>& fields);

    void OnPressed() override;

private:
    Ref<ObjectivesScrollArea> _objectivesScrollArea;
};

}  // namespace velmora
