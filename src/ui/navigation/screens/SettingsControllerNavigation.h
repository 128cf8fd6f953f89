#pragma once

#include "ui/navigation/ControllerNavigationBase.h"

namespace velmora {

class SubMenuTabs;

/// The context of the settings: its tabs form a column, submit leads into a tab, and cancel on one leaves the window.
class SettingsControllerNavigation final : public ControllerNavigationBase {
private:
    void OnEnable() override;
    void OnStart() override;

    Routine SetUpTabs();
    static void LinkInColumn(SubMenuTabs& tabs);
    void Navigate(SceneObject* target, SceneObject* tabButton);
    void OnCancel(SceneObject* target, SceneObject* tabButton);

    bool _windowExited = false;
};

}  // namespace velmora
