/*
 * Submit and cancel events of the single tabs are gathered here and raised again as two events
 * that carry a destination. Submit looks up the target of the tab in question, while cancel gives
 * the same return target for all tabs.
 */
#include "ui/navigation/tabs/SubMenuTabs.h"

#include "core/util/Log.h"

namespace velmora {

void SubMenuNavTab::Describe(Fields<SubMenuNavTab>& fields) {
    fields.Add("SubItem", &SubMenuNavTab::SubItem).Add("TabTarget", &SubMenuNavTab::TabTarget);
}

void SubMenuTabs::Describe(Fields<SubMenuTabs>& fields) {
    fields.Add("_returnTarget", &SubMenuTabs::_returnTarget).Add("_tabs", &SubMenuTabs::_tabs);
}

void SubMenuTabs::OnCreate() {
    for (const SubMenuNavTab& tab : _tabs) {
        if (!tab.SubItem) {
            Log::PostLog(ESeverity::Warning, "a tab entry has no subMenu item attached to it! {0}", Object().Name());
            // The entry stays in the list, so users of Tabs() must expect an empty SubItem.
            continue;
        }
        tab.SubItem->OnSubMenuSubmitted.Subscribe(this, &SubMenuTabs::EnterTab);
        tab.SubItem->OnSubMenuCancelled.Subscribe(this, &SubMenuTabs::Return);
    }
}

void SubMenuTabs::EnterTab(SubMenuItem* subMenu, SceneObject* tabObj) {
    // The tab is looked up at the time of the event because Tabs() lets others edit the list. If
    // its entry is gone, OnNavigate is still raised, with a null target that listeners must
    // handle.
    const auto tab = std::ranges::find_if(_tabs, [&](const SubMenuNavTab& each) { return each.SubItem == subMenu; });
    OnNavigate.Raise(tab == _tabs.end() ? nullptr : tab->TabTarget.Get(), tabObj);
}

void SubMenuTabs::Return(SubMenuItem*, SceneObject* tabObj) {
    OnReturn.Raise(_returnTarget, tabObj);
}

}  // namespace velmora
