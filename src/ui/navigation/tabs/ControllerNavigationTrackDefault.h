#pragma once

#include <vector>

#include "ui/navigation/ControllerNavigationBase.h"
#include "ui/navigation/tabs/SubMenuItem.h"

namespace velmora {

/// A context that comes back to the item that was submitted last.
class ControllerNavigationTrackDefault final : public ControllerNavigationBase {
public:
    static void Describe(Fields<ControllerNavigationTrackDefault>& fields);

    void SetItemAsDefault(SubMenuItem*, SceneObject* submittedObject) { _fallbackSelection = submittedObject; }

private:
    void OnEnable() override;
    void OnDisable() override;

    std::vector<Ref<SubMenuItem>> _trackedSelectables;
};

}  // namespace velmora
