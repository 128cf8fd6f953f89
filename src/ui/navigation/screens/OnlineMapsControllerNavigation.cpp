/*
 * On enable the fallback is selected, and once the level content reports its entries they are
 * linked as a grid below the top buttons. Row neighbours are found by index arithmetic on the
 * column count, so the list of items must match the entries one to one. Cancel arrives through the
 * SubMenuTabs on the same object and ends in a click on the return target's button.
 */
#include "ui/navigation/screens/OnlineMapsControllerNavigation.h"

#include "core/util/Log.h"
#include "engine/gui/controls/Button.h"
#include "engine/gui/events/GuiSelection.h"
#include "engine/gui/layout/GridLayout.h"
#include "online/browser/LevelEntries.h"
#include "online/browser/OnlineLevelSelectContent.h"
#include "ui/navigation/NavigationHelper.h"
#include "ui/navigation/tabs/SubMenuTabs.h"

namespace velmora {

void OnlineMapsControllerNavigation::Describe(Fields<OnlineMapsControllerNavigation>& fields) {
    fields.Inherit<ControllerNavigationBase>()
        .Add("_levelSelectContent", &OnlineMapsControllerNavigation::_levelSelectContent)
        .Add("_linkTopButtons", &OnlineMapsControllerNavigation::_linkTopButtons);
}

void OnlineMapsControllerNavigation::OnCreate() {
    // This comes before the check of the content, so that cancel still leaves the window when no
    // content is assigned.
    RequireComponent<SubMenuTabs>()->OnReturn.Subscribe(this, &OnlineMapsControllerNavigation::Return);
    if (!_levelSelectContent)
        return Log::PostLog(ESeverity::Warning,
                            "level select content script is not linked to the controller navigation!");
    _levelSelectContent->OnLevelContentReady.Subscribe(this, &OnlineMapsControllerNavigation::OnContentReady);
}

// The list may take a while or stay empty, and the menu behind must not keep the selection meanwhile.
void OnlineMapsControllerNavigation::OnEnable() {
    ControllerNavigationBase::OnEnable();
    SelectFallback();
}

void OnlineMapsControllerNavigation::OnContentReady(const std::vector<Ref<OnlineLevelEntry>>& mapEntries,
                                                    bool appended) {
    // LinkInColumns takes the front of the list, so an empty page must not get that far.
    if (mapEntries.empty()) return;
    const auto* const first = mapEntries.front()->GetComponentBelow<Control>();
    // An appended page leaves the selection alone, so that loading more does not throw the player
    // back to the start.
    if (first && !appended && !GuiSelection::Current()) NavigationHelper::Select(&first->Object());

    ControllerNavigationLinkItem::List items;
    // An entry without a link item stays in the list as null. Dropping it would shift the later
    // entries into the wrong columns; the link helper skips nulls instead.
    for (const auto& entry : mapEntries) items.emplace_back(entry->GetComponent<ControllerNavigationLinkItem>());
    LinkInColumns(items);
}

void OnlineMapsControllerNavigation::LinkInColumns(const ControllerNavigationLinkItem::List& items) const {
    const auto link = [](ControllerNavigationLinkItem* from, const ControllerNavigationLinkItem* to,
                         ELinkDirection way) {
        if (from && to) from->LinkElementsToDirectionTarget(to->SelfTarget(), way);
    };
    const auto* const grid = _levelSelectContent->GetComponent<GridLayout>();
    // Without a grid layout the entries count as a single column.
    const std::size_t columns = grid ? grid->ColumnCount() : 1;

    link(_linkTopButtons, items.front(), ELinkDirection::Down);
    for (std::size_t index = 0; index < items.size(); ++index) {
        // With 3 columns and 7 items, items 0 to 2 lead up to the top buttons and item 4 leads up
        // to 1. Item 3 leads down to 6, while item 4 gets no link down, as 4 + 3 is past the last
        // index.
        link(items[index], index < columns ? _linkTopButtons : items[index - columns], ELinkDirection::Up);
        if (index + columns < items.size()) link(items[index], items[index + columns], ELinkDirection::Down);
    }
}

void OnlineMapsControllerNavigation::Return(SceneObject* target, SceneObject*) {
    if (auto* const button = target ? target->GetComponent<Button>() : nullptr) button->Click();
}

}  // namespace velmora
