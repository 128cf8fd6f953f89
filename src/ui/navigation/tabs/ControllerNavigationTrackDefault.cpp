/*
 * Enabling selects the current fallback and starts listening to the tracked items; each submit
 * then replaces the fallback, which the next enabling selects. The listening ends on disable, so
 * submits made in between do not change it.
 */
#include "ui/navigation/tabs/ControllerNavigationTrackDefault.h"

#include "core/util/Log.h"

namespace velmora {

void ControllerNavigationTrackDefault::Describe(Fields<ControllerNavigationTrackDefault>& fields) {
    fields.Inherit<ControllerNavigationBase>().Add("_trackedSelectables",
                                                   &ControllerNavigationTrackDefault::_trackedSelectables);
}

void ControllerNavigationTrackDefault::OnEnable() {
    ControllerNavigationBase::OnEnable();
    if (!_fallbackSelection) {
        return Log::PostLog(ESeverity::Warning,
                            "the default selected object is null!, this navigation group didn't select a button");
    }
    SelectFallback();
    for (const auto& item : _trackedSelectables) {
        // The handler stores the object passed with the event. For a SubMenuItemGroup that is the
        // control selected inside it, not the group.
        if (item) item->OnSubMenuSubmitted.Subscribe(this, &ControllerNavigationTrackDefault::SetItemAsDefault);
    }
}

void ControllerNavigationTrackDefault::OnDisable() {
    ControllerNavigationBase::OnDisable();
    for (const auto& item : _trackedSelectables) {
        // This mirrors the subscriptions of OnEnable, including the skipped empty entries.
        if (item) item->OnSubMenuSubmitted.Unsubscribe(this);
    }
}

}  // namespace velmora
