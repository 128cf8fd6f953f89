/*
 * After the first frame ends, a routine subscribes to the tabs, drops the unusable ones, links the
 * rest into a column and selects the first. From then on submit selects a tab's target, and cancel
 * clicks the return button at most once per enabling of the window.
 */
#include "ui/navigation/screens/SettingsControllerNavigation.h"

#include "engine/gui/controls/Button.h"
#include "ui/navigation/NavigationHelper.h"
#include "ui/navigation/tabs/SubMenuTabs.h"

namespace velmora {

void SettingsControllerNavigation::OnEnable() {
    ControllerNavigationBase::OnEnable();
    _windowExited = false;
}

void SettingsControllerNavigation::OnStart() {
    StartRoutine(SetUpTabs());
}

// It waits for the tabs that switch themselves off.
Routine SettingsControllerNavigation::SetUpTabs() {
    co_await EndOfFrame();
    SubMenuTabs& tabs = *RequireComponent<SubMenuTabs>();
    tabs.OnNavigate.Subscribe(this, &SettingsControllerNavigation::Navigate);
    tabs.OnReturn.Subscribe(this, &SettingsControllerNavigation::OnCancel);

    // This edits the list that SubMenuTabs itself holds. It must come before LinkInColumn, which
    // uses each SubItem without a check.
    std::erase_if(tabs.Tabs(),
                  [](const SubMenuNavTab& tab) { return !tab.SubItem || !tab.SubItem->Object().IsActiveSelf(); });
    LinkInColumn(tabs);
    if (!tabs.Tabs().empty()) NavigationHelper::Select(&tabs.Tabs().front().SubItem->Object());
}

void SettingsControllerNavigation::LinkInColumn(SubMenuTabs& tabs) {
    Control* above = nullptr;
    for (const SubMenuNavTab& tab : tabs.Tabs()) {
        auto* const control = tab.SubItem->RequireComponent<Control>();
        // Old links go before new ones are set; a tab's link down is added one step later, by the
        // tab below it. For tabs A, B and C this gives A-B and B-C both ways, with no wrap from C
        // to A.
        control->ClearLinks();
        control->SetLink(ENavigation::Up, above);
        if (above) above->SetLink(ENavigation::Down, control);
        above = control;
    }
}

void SettingsControllerNavigation::Navigate(SceneObject* target, SceneObject*) {
    NavigationHelper::Select(target);
}

void SettingsControllerNavigation::OnCancel(SceneObject* target, SceneObject*) {
    auto* const button = target ? target->GetComponent<Button>() : nullptr;
    // The exchange runs only if there is a button, so a cancel without one does not use up the
    // single exit.
    if (button && !std::exchange(_windowExited, true)) button->Click();
}

}  // namespace velmora
