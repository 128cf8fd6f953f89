#pragma once

#include <vector>

#include "ui/navigation/ControllerNavigationBase.h"
#include "ui/navigation/links/ControllerNavigationLinkItem.h"

namespace velmora {

class OnlineLevelEntry;
class OnlineLevelSelectContent;

/// The context of the shared maps: it links each entry to those above and below it as pages arrive, selects the first
/// if nothing else is, and leaves the window on cancel.
class OnlineMapsControllerNavigation final : public ControllerNavigationBase {
public:
    static void Describe(Fields<OnlineMapsControllerNavigation>& fields);

private:
    void OnCreate() override;
    void OnEnable() override;

    void OnContentReady(const std::vector<Ref<OnlineLevelEntry>>& mapEntries, bool appended);
    void LinkInColumns(const ControllerNavigationLinkItem::List& items) const;
    void Return(SceneObject* target, SceneObject* tabButton);

    Ref<OnlineLevelSelectContent> _levelSelectContent;
    Ref<ControllerNavigationLinkItem> _linkTopButtons;
};

}  // namespace velmora
