/*
 * Connects the widgets of a row to the ObjectiveGroup above them. Each control subscribes on
 * creation to two events of the group: one hands it the object to show, the other the record to
 * write its share into. The text field and the dropdown both write the hint, so the one that
 * writes later wins. The dropdown also keeps a list of terms parallel to its options, which turns
 * an option's index into a hint.
 */
#include "editor/panels/objectives/ObjectiveRowControls.h"

#include "core/util/LocalizationUtility.h"
#include "engine/gui/controls/Dropdown.h"
#include "engine/gui/controls/TextField.h"
#include "engine/gui/controls/Toggle.h"
#include "engine/gui/graphics/Image.h"
#include "map/entities/ObjectiveSub.h"
#include "map/rendering/IRendererTouchpoint.h"
#include "play/objectives/Objective.h"
#include "ui/previews/UILayeredSpriteUtility.h"

namespace velmora {

void ObjectiveGroupUIObject::OnCreate() {
    _objectiveGroup = GetComponentAbove<ObjectiveGroup>();
    // A control outside a row has nothing to show or write, so it removes itself.
    if (!_objectiveGroup) return DestroyComponent();
    _objectiveGroup->OnObjectiveLinkedEvent.Subscribe(this, &ObjectiveGroupUIObject::LinkToObject);
    _objectiveGroup->OnApplyChanges.Subscribe(this, &ObjectiveGroupUIObject::OnApplyChanges);
}

void ObjectiveGroupImage::LinkToObject(ObjectiveSub* sub) {
    _touchpoint = sub->LinkedTouchpoint();
    // The control's own image gives way to the layers that are built beneath the same object.
    RequireComponent<Image>()->SetEnabled(false);
    UILayeredSpriteUtility::CreateLayeredUISprite(_touchpoint, &Object());
}

void ObjectiveToggle::LinkToObject(ObjectiveSub*) {
    ShowState();
    // When the group refuses the change, the toggle falls back to what the object really is.
    _objectiveGroup->OnRefused.Subscribe(this, &ObjectiveToggle::ShowState);
}

void ObjectiveToggle::OnApplyChanges(ObjectiveGroupResult& result) {
    result.IsObjective = RequireComponent<Toggle>()->IsOn();
}

void ObjectiveToggle::ShowState() const {
    // Set quietly, so that showing the state does not pass for a click by the user.
    RequireComponent<Toggle>()->SetOnQuietly(_objectiveGroup->LinkedObjective() != nullptr);
}

void ObjectiveInputField::Describe(Fields<ObjectiveInputField>& fields) {
    fields.Add("_fallback", &ObjectiveInputField::_fallback);
}

void ObjectiveInputField::LinkToObject(ObjectiveSub* sub) {
    const ObjectivePtr& objective = sub->LinkedObjective();
    RequireComponent<TextField>()->SetValueQuietly(objective ? Localisation::Translate(objective->Description)
                                                             : _fallback);
}

void ObjectiveInputField::OnApplyChanges(ObjectiveGroupResult& result) {
    const std::string typed = ObjectiveSub::CleanHint(RequireComponent<TextField>()->Value());
    // A hint with nothing left after cleaning is replaced by the fallback.
    result.Hint = LocalizationUtility::AddTermToLocalization(typed.empty() ? _fallback : typed);
}

void ObjectiveHintDropdown::Describe(Fields<ObjectiveHintDropdown>& fields) {
    fields.Add("_inputField", &ObjectiveHintDropdown::_inputField).Add("_fallback", &ObjectiveHintDropdown::_fallback);
}

void ObjectiveHintDropdown::OnCreate() {
    for (const std::string_view category :
         {LocalizationUtility::HINTS_HEADER, LocalizationUtility::HINTS_HEADER_CUSTOM}) {
        for (std::string& name : Localisation::TermsIn(category)) AddTerm(Term(std::move(name)));
    }
    RequireComponent<Dropdown>()->OnValueChanged.Subscribe(this, &ObjectiveHintDropdown::CopyPick);
    // Comes last, so that the terms are in place before a linked object can be looked up among
    // them.
    ObjectiveGroupUIObject::OnCreate();
}

void ObjectiveHintDropdown::AddTerm(Term term) {
    // Option and term are added together, which keeps index n of the dropdown equal to index n of
    // Terms.
    RequireComponent<Dropdown>()->AddTerm(term);
    Terms.push_back(std::move(term));
}

void ObjectiveHintDropdown::LinkToObject(ObjectiveSub* sub) {
    Dropdown& dropdown = *RequireComponent<Dropdown>();
    const ObjectivePtr& objective = sub->LinkedObjective();
    if (objective && !objective->Description.empty())
        return dropdown.SetValueQuietly(PositionFor(objective->Description));
    // The blank option has no term. With five terms it stands at index 5, which the checks against
    // the size of Terms recognise as no pick.
    dropdown.AddOption({});
    dropdown.SetValueQuietly(dropdown.OptionCount() - 1);
}

int ObjectiveHintDropdown::PositionFor(const std::string& description) {
    const auto isDescription = [&](const Term& term) {
        // A description may hold either a term's name or its translated text, so both are
        // compared.
        return term.Name() == description || term.Translation() == description;
    };
    // Kept as a number, since adding a term may invalidate iterators. If none of five terms
    // matches, the position is 5, which is just where the added term lands.
    const auto position = std::ranges::find_if(Terms, isDescription) - Terms.begin();
    if (position == std::ssize(Terms)) AddTerm(LocalizationUtility::AddTermToLocalization(description));
    return static_cast<int>(position);
}

void ObjectiveHintDropdown::CopyPick(int index) const {
    // Picking the blank option leaves the typed text as it is.
    if (_inputField && index < std::ssize(Terms)) _inputField->SetValue(Terms[index].Translation());
}

void ObjectiveHintDropdown::OnApplyChanges(ObjectiveGroupResult& result) {
    const int index = RequireComponent<Dropdown>()->Value();
    result.Hint = index < std::ssize(Terms) ? Terms[index] : LocalizationUtility::AddTermToLocalization(_fallback);
}

}  // namespace velmora
