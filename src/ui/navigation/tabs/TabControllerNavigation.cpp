/*
 * Navigation events from the SubMenuTabs on the same object start short routines that wait one
 * frame and then move the selection. Entering a tab also remembers its button, so that
 * ReturnToLatestTabButton can go back to it later.
 */
#include "ui/navigation/tabs/TabControllerNavigation.h"

#include "core/util/RoutineAssistant.h"
#include "engine/gui/controls/Control.h"
#include "ui/navigation/NavigationHelper.h"
#include "ui/navigation/tabs/SubMenuTabs.h"

namespace velmora {

void TabControllerNavigation::Describe(Fields<TabControllerNavigation>& fields) {
    fields.Add("OnTabReturn", &TabControllerNavigation::OnTabReturn)
        .Operation("ReturnToLatestTabButton", &TabControllerNavigation::ReturnToLatestTabButton);
}

void TabControllerNavigation::OnCreate() {
    auto* const tabs = RequireComponent<SubMenuTabs>();
    tabs->OnNavigate.Subscribe(this, &TabControllerNavigation::NavigateTo);
    tabs->OnReturn.Subscribe(this, &TabControllerNavigation::ReturnTo);
}

void TabControllerNavigation::NavigateTo(SceneObject* target, SceneObject* tabButton) {
    // The routine is handed to RoutineAssistant instead of being started on this component.
    RoutineAssistant::AssistRoutine(Enter(target, tabButton));
}

void TabControllerNavigation::ReturnTo(SceneObject* target, SceneObject*) {
    RoutineAssistant::AssistRoutine(Leave(target));
}

void TabControllerNavigation::ReturnToLatestTabButton() {
    // Before a first tab has been entered there is nothing to return to, and the selection stays.
    if (_lastPressedTab) NavigationHelper::Select(_lastPressedTab);
}

// The references are taken by value because the routine outlives the call that starts it. The
// target is checked after the wait, and a null one leaves the remembered tab unchanged.
Routine TabControllerNavigation::Enter(Ref<SceneObject> target, Ref<SceneObject> tabButton) {
    co_await NextFrame();
    if (!target) co_return;
    if (tabButton) _lastPressedTab = tabButton;
    // A target without a control below it keeps the selection where it is, though its tab is
    // already remembered.
    if (const auto* const first = target->GetComponentBelow<Control>()) NavigationHelper::Select(&first->Object());
}

Routine TabControllerNavigation::Leave(Ref<SceneObject> target) {
    co_await NextFrame();
    if (target) NavigationHelper::Select(target);
    // Listeners hear of the return after the selection has moved, and also when there was no
    // target, in which case they get null.
    OnTabReturn.Raise(target);
}

}  // namespace velmora
