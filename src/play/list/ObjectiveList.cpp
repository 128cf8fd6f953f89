/*
 * Builds and maintains the strip of objective elements, and lets a gamepad step through it.
 * Objectives wait in a queue while the list is inactive; OnEnable turns them into elements, and
 * later additions become elements at once if the list is active. Registry events keep the progress
 * text and the award current. A highlight travels from an element to the list, which clears the
 * others and passes it on to CycleObjectives, whose index therefore follows the mouse as well as
 * the gamepad.
 */
#include "play/list/ObjectiveList.h"

#include "core/util/SceneObjectExtension.h"
#include "engine/gui/controls/ScrollView.h"
#include "engine/gui/graphics/Text.h"
#include "input/InputManager.h"
#include "play/list/HintDisplay.h"
#include "play/objectives/Objectives.h"

namespace velmora {

void ObjectiveList::Describe(Fields<ObjectiveList>& fields) {
    fields.Add("_objectiveUIElementAsset", &ObjectiveList::_objectiveUIElementAsset)
        .Add("_progressText", &ObjectiveList::_progressText)
        .Add("_allFoundAward", &ObjectiveList::_allFoundAward)
        .Add("_hintDisplay", &ObjectiveList::_hintDisplay);
}

void ObjectiveList::OnCreate() {
    // Just queues them; the elements are made by OnEnable.
    for (const ObjectivePtr& objective : Objectives::ObjectiveList()) _objectiveList.Add(objective);

    Objectives& registry = Objectives::Instance();
    registry.OnObjectiveAdded.Subscribe(this, &ObjectiveList::OnObjectiveAdded);
    registry.OnObjectiveFound.Subscribe(this, &ObjectiveList::UpdateProgress);
    registry.OnObjectiveReset.Subscribe(this, &ObjectiveList::ResetProgress);
    // Clears the queue alone. An element that exists already destroys itself on the same event.
    registry.OnObjectiveRemoved.Subscribe(this,
                                          [this](const ObjectivePtr& objective) { _objectiveList.Remove(objective); });
    registry.OnFinalObjectiveFound.Subscribe(this, [this] { SceneObjectExtension::Enable(_allFoundAward); });
    InputManager::Instance()->OnControlsChanged.Subscribe(this, &ObjectiveList::OnControlsChanged);
}

void ObjectiveList::OnEnable() {
    // The exchange empties the queue, so enabling the list again does not create the same elements
    // twice.
    for (const ObjectivePtr& objective : std::exchange(_objectiveList, {})) AddElement(objective);
    UpdateProgress();
    KeepGamepadHighlight();
}

void ObjectiveList::Present(ObjectiveUIElement& element) const {
    element.SetHighlighted(true);
    element.SetHintActive(true);
    if (auto* view = GetComponentAbove<ScrollView>()) view->ScrollIntoView(Rect::Of(element.Object()));
}

void ObjectiveList::OnObjectiveAdded(const ObjectivePtr& objective) {
    // The next map of an era is loaded under the same list, and must not inherit the award.
    ResetProgress();
    if (Object().IsActive()) {
        AddElement(objective);
    } else {
        _objectiveList.Add(objective);
    }
}

// An objective that is hidden at this moment gets no element.
void ObjectiveList::AddElement(const ObjectivePtr& objective) {
    if (objective->IsHidden()) return;
    auto* element = _objectiveUIElementAsset->Instantiate(&Object())->GetComponent<ObjectiveUIElement>();
    element->LinkObjective(objective);
    element->LinkHighlighting();
    element->OnDisplayHint.Subscribe(_hintDisplay.Get(), &HintDisplay::SetHintText);
    element->OnHighlightChanged.Subscribe(this, &ObjectiveList::OnHighlightChanged);
    // When a found element disappears, the gamepad's highlight has to move to one that remains.
    element->OnHidden.Subscribe(this, &ObjectiveList::KeepGamepadHighlight);
    // Needed although OnChildrenChanged makes the same call: during Instantiate the new element
    // had no objective yet, and if it was the first, that call gave up.
    KeepGamepadHighlight();
}

void ObjectiveList::UpdateProgress() const {
    if (!_progressText) return;
    _progressText->SetText(fmt::format("{0}/{1}", Objectives::Instance().GetCompletedObjectiveCount(),
                                       Objectives::ObjectiveList().size()));
}

void ObjectiveList::ResetProgress() const {
    UpdateProgress();
    SceneObjectExtension::Disable(_allFoundAward);
}

void ObjectiveList::OnHighlightChanged(ObjectiveUIElement* highlighted) const {
    OnObjectiveHighlightChanged.Raise(highlighted);
    // Does not recurse, because SetHighlighted raises its event for true and not for false.
    for (ObjectiveUIElement* element : GetObjectiveUIElements()) {
        if (element != highlighted) element->SetHighlighted(false);
    }
}

void ObjectiveList::OnControlsChanged(EControlScheme scheme) const {
    const std::vector<ObjectiveUIElement*> elements = GetObjectiveUIElements();
    // A gamepad has no cursor to hover with, so the first element is presented at once. Keyboard
    // and mouse clear highlights and hints until the cursor enters an element; other schemes
    // change nothing.
    if (scheme == EControlScheme::Gamepad && !elements.empty()) Present(*elements.front());
    if (scheme != EControlScheme::KeyboardAndMouse) return;
    for (ObjectiveUIElement* element : elements) {
        element->SetHighlighted(false);
        element->SetHintActive(false);
    }
}

void ObjectiveList::KeepGamepadHighlight() const {
    if (!InputManager::IsUsing(EControlScheme::Gamepad)) return;
    const std::vector<ObjectiveUIElement*> elements = GetObjectiveUIElements();
    // A new child is announced before it has been linked.
    if (elements.empty() || !elements.front()->LinkedObjective()) return;
    const auto highlighted = std::ranges::find_if(elements, &ObjectiveUIElement::IsHighlighted);
    // Presents the highlighted element again if there is one, which restores its hint and scroll
    // position after the children have changed.
    Present(highlighted == elements.end() ? *elements.front() : **highlighted);
}

void CycleObjectives::OnCreate() {
    _objectives = RequireComponent<ObjectiveList>();
    _objectives->OnObjectiveHighlightChanged.Subscribe(this, &CycleObjectives::OnHighlightChanged);
    InputManager::Instance()->OnHintCycleRightPressed.Subscribe(this, &CycleObjectives::CycleSelectedHintUiRight);
    InputManager::Instance()->OnHintCycleLeftPressed.Subscribe(this, &CycleObjectives::CycleSelectedHintUiLeft);
}

// With 4 elements, index 4 gives 4 % 4 = 0, the first, and -1 gives the last. Negative values are
// handled apart because the modulus is unsigned and would turn them into huge numbers. From the
// unselected state of -1, a step right asks for 0 and a step left for -2, hence the first and the
// last.
void CycleObjectives::SetSelectedObjective(int index) {
    const std::vector<ObjectiveUIElement*> elements = _objectives->GetObjectiveUIElements();
    if (elements.empty()) return;
    _objectives->Present(index < 0 ? *elements.back() : *elements[index % elements.size()]);
}

void CycleObjectives::OnHighlightChanged(const ObjectiveUIElement* element) {
    const std::vector<ObjectiveUIElement*> elements = _objectives->GetObjectiveUIElements();
    const auto found = std::ranges::find(elements, element);
    // The index is stored here rather than in SetSelectedObjective, as Present leads back to this
    // handler through the highlight event.
    _selectedIndex = found == elements.end() ? -1 : static_cast<int>(found - elements.begin());
}

}  // namespace velmora
