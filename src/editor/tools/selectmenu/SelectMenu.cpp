/*
 * Keeps the panel in step with the selector's events. Additions to a small selection refresh it at
 * once, while larger ones and deselections wait for the next frame; both ways end in
 * SelectionChanged. That decides whether the panel is shown, and tells the leader of each button
 * group about the single object or the whole set.
 */
#include "editor/tools/selectmenu/SelectMenu.h"

#include "core/util/RoutineAssistant.h"
#include "core/util/SceneObjectExtension.h"
#include "editor/tools/selection/ArchitectSelector.h"
#include "editor/tools/selectmenu/ISelectMenuButton.h"
#include "engine/gui/graphics/Text.h"
#include "engine/text/Localisation.h"

namespace velmora {

void SelectMenu::Describe(Fields<SelectMenu>& fields) {
    fields.Inherit<UIExtendable>()
        .Add("_buttonContainer", &SelectMenu::_buttonContainer)
        .Add("_nameText", &SelectMenu::_nameText);
}

void SelectMenu::OnStart() {
    ArchitectSelector::OnObjectSelected.Subscribe(this, &SelectMenu::OnObjectSelected);
    // The event is raised while the object is still a member, so an immediate refresh would count
    // it. Waiting a frame reads the selection without it.
    ArchitectSelector::OnObjectDeselected.Subscribe(this, &SelectMenu::DelayedSelectionChanged);
    Localisation::OnLanguageChanged().Subscribe(this, &SelectMenu::UpdateNameText);
    Object().SetActive(false);
}

void SelectMenu::OnObjectSelected() {
    // A refresh walks the whole selection, so a crowd that joins it in one frame shares a single one.
    constexpr std::size_t FEW = 8;
    ArchitectSelector::AllSelectedObjects().size() <= FEW ? SelectionChanged() : DelayedSelectionChanged();
}

void SelectMenu::SelectionChanged() {
    const std::vector<Selectable*> selection = ArchitectSelector::ActiveSelectedObjects();
    // The exchange stores the new state and yields the old one, so SetShown runs only when the
    // panel appears or disappears, not when a second object joins the first.
    if (const bool wanted = !selection.empty(); std::exchange(_isShown, wanted) != wanted) {
        SceneObjectExtension::SetShown(&Object(), wanted);
    }
    _currentSelected = selection.size() == 1 ? selection.front() : nullptr;
    if (selection.empty()) return;

    _nameText->Object().Parent()->Parent()->SetActive(_currentSelected);
    UpdateNameText();
    for (const SceneObject* group : _buttonContainer->Children()) {
        // Leaders hide their groups by deactivating them, so a search without inactive objects
        // would miss a hidden group's leader and could not bring the group back.
        auto* leader = group->GetComponentBelow<ISelectMenuButton>(ESearch::IncludeInactive);
        _currentSelected ? leader->OnSelectionChanged(_currentSelected) : leader->OnMultiSelectionChanged(selection);
    }
}

void SelectMenu::DelayedSelectionChanged() {
    // A refresh that is already waiting serves later requests too, because it reads the selection
    // only when it runs.
    if (!_deselectWaitRoutine) _deselectWaitRoutine = RoutineAssistant::AssistRoutine(RefreshNextFrame());
}

Routine SelectMenu::RefreshNextFrame() {
    co_await NextFrame();
    SelectionChanged();
}

void SelectMenu::UpdateNameText() {
    if (_currentSelected) _nameText->SetText(_currentSelected->DisplayName());
}

}  // namespace velmora
