#pragma once

#include <vector>

#include "ui/navigation/tabs/SubMenuItem.h"

namespace velmora {

/// A tab's control, and the content that submitting it leads into.
struct SubMenuNavTab {
    static void Describe(Fields<SubMenuNavTab>& fields);

    Ref<SubMenuItem> SubItem;
    Ref<SceneObject> TabTarget;
};

/// Says where submit and cancel on a window's tabs lead. Its listeners take the selection there.
class SubMenuTabs final : public Component {
public:
    /// The target, and the tab's button.
    using NavigationEvent = Event<SceneObject*, SceneObject*>;

    static void Describe(Fields<SubMenuTabs>& fields);

    std::vector<SubMenuNavTab>& Tabs() { return _tabs; }
    void EnterTab(SubMenuItem* subMenu, SceneObject* tabObj);
    void Return(SubMenuItem* subMenu, SceneObject* tabObj);

    NavigationEvent OnNavigate;
    NavigationEvent OnReturn;

private:
    void OnCreate() override;

    Ref<SceneObject> _returnTarget;
    std::vector<SubMenuNavTab> _tabs;
};

}  // namespace velmora
