/*
 * Enters a component into the navigation helper's list of contexts while it is enabled, and takes
 * it out again when it is disabled. The derived group goes on to select its fallback.
 */
#include "ui/navigation/ControllerNavigationBase.h"

#include "core/util/Log.h"
#include "ui/navigation/NavigationHelper.h"

namespace velmora {

void ControllerNavigationBase::Describe(Fields<ControllerNavigationBase>& fields) {
    fields.Add("_virtualCursorEnableOnStart", &ControllerNavigationBase::_virtualCursorEnableOnStart)
        .Add("_fallbackSelection", &ControllerNavigationBase::_fallbackSelection)
        .Operation("SelectFallback", &ControllerNavigationBase::SelectFallback);
}

void ControllerNavigationBase::SelectFallback() {
    NavigationHelper::Select(_fallbackSelection);
}

void ControllerNavigationBase::OnEnable() {
    if (const auto helper = NavigationHelper::Instance()) helper->Add(this);
}

void ControllerNavigationBase::OnDisable() {
    if (const auto helper = NavigationHelper::Instance()) helper->Remove(this);
}

void ControllerNavigationGroup::OnEnable() {
    // Registering comes first, so this group is already the newest context when its fallback is
    // selected, and the cursor has been set to suit it.
    ControllerNavigationBase::OnEnable();
    if (_fallbackSelection) return SelectFallback();
    Log::PostLog(ESeverity::Warning,
                 "the fallback selected object is null!, this navigation group didn't select a button");
}

}  // namespace velmora
