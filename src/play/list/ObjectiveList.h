#pragma once

#include "engine/scene/Template.h"
#include "input/InputEnums.h"
#include "play/list/ObjectiveUIElement.h"

namespace velmora {

inline namespace engine {
class Text;
}  // namespace engine
class HintDisplay;

/// The strip of things to find. Its children are the elements, one for each objective that is not hidden.
class ObjectiveList final : public Component {
public:
    static void Describe(Fields<ObjectiveList>& fields);

    /// Those that are shown, in order.
    std::vector<ObjectiveUIElement*> GetObjectiveUIElements() const { return GetComponentsBelow<ObjectiveUIElement>(); }
    /// Highlights it, shows its hint and scrolls it into view.
    void Present(ObjectiveUIElement& element) const;

    ObjectiveUIElement::ObjectiveUiEvent OnObjectiveHighlightChanged;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnChildrenChanged() override { KeepGamepadHighlight(); }

    void OnObjectiveAdded(const ObjectivePtr& objective);
    void AddElement(const ObjectivePtr& objective);
    void UpdateProgress() const;
    void ResetProgress() const;
    void OnHighlightChanged(ObjectiveUIElement* highlighted) const;
    void OnControlsChanged(EControlScheme scheme) const;
    void KeepGamepadHighlight() const;

    AssetRef<Template> _objectiveUIElementAsset;
    Ref<Text> _progressText;
    Ref<SceneObject> _allFoundAward;
    Ref<HintDisplay> _hintDisplay;

    /// What was added while the list was hidden, and gets its element when that is shown.
    OrderedSet<ObjectivePtr> _objectiveList;
};

/// Steps through the list beside it with the gamepad's shoulder buttons.
class CycleObjectives final : public Component {
public:
    void CycleSelectedHintUiRight() { SetSelectedObjective(_selectedIndex + 1); }
    void CycleSelectedHintUiLeft() { SetSelectedObjective(_selectedIndex - 1); }
    /// Wraps round at both ends.
    void SetSelectedObjective(int index);

private:
    void OnCreate() override;

    void OnHighlightChanged(const ObjectiveUIElement* element);

    Ref<ObjectiveList> _objectives;
    int _selectedIndex = -1;
};

}  // namespace velmora
