#pragma once

#include <string>
#include <vector>

#include "editor/panels/objectives/ObjectiveGroup.h"

namespace velmora {

inline namespace engine {
class TextField;
}

/// A control in a row of the objective editor: it shows one side of the row's object, and writes it back on applying.
/// Controls write in the order in which they stand.
class ObjectiveGroupUIObject : public Component {
protected:
    void OnCreate() override;
    virtual void LinkToObject(ObjectiveSub* sub) = 0;
    virtual void OnApplyChanges(ObjectiveGroupResult& result) = 0;

    Ref<ObjectiveGroup> _objectiveGroup;
};

/// Shows what is to be found.
class ObjectiveGroupImage final : public ObjectiveGroupUIObject {
private:
    void LinkToObject(ObjectiveSub* sub) override;
    void OnApplyChanges(ObjectiveGroupResult& result) override { result.Touchpoint = _touchpoint; }

    Ref<IRendererTouchpoint> _touchpoint;
};

/// Whether the object is an objective.
class ObjectiveToggle final : public ObjectiveGroupUIObject {
private:
    void LinkToObject(ObjectiveSub* sub) override;
    void OnApplyChanges(ObjectiveGroupResult& result) override;
    void ShowState() const;
};

/// The hint as the player types it.
class ObjectiveInputField final : public ObjectiveGroupUIObject {
public:
    static void Describe(Fields<ObjectiveInputField>& fields);

private:
    void LinkToObject(ObjectiveSub* sub) override;
    void OnApplyChanges(ObjectiveGroupResult& result) override;

    std::string _fallback;
};

/// Offers the game's hints and those typed so far. A pick is copied into the row's field, where it can be reworded.
class ObjectiveHintDropdown final : public ObjectiveGroupUIObject {
public:
    static void Describe(Fields<ObjectiveHintDropdown>& fields);

    void AddTerm(Term term);

    std::vector<Term> Terms;

private:
    void OnCreate() override;
    void LinkToObject(ObjectiveSub* sub) override;
    void OnApplyChanges(ObjectiveGroupResult& result) override;
    int PositionFor(const std::string& description);
    void CopyPick(int index) const;

    Ref<TextField> _inputField;
    std::string _fallback;
};

}  // namespace velmora
