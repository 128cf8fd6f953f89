#pragma once

#include "engine/gui/events/Targets.h"

namespace velmora {

/// Turns submit and cancel on the control beside it into events.
class SubMenuItem : public Component, public ISelectionTarget {
public:
    /// The item, and the object that was selected.
    using SubMenuEvent = Event<SubMenuItem*, SceneObject*>;

    static void Describe(Fields<SubMenuItem>& fields);

    bool SubMenuOpen() const { return _subMenuOpen; }

    void OnSubmit() override;
    void OnCancel() override;

    SubMenuEvent OnSubMenuSubmitted;
    SubMenuEvent OnSubMenuCancelled;

private:
    bool _subMenuOpen = false;
};

/// A sub-menu item on a container, which answers for whichever control is selected inside it.
class SubMenuItemGroup final : public SubMenuItem {
public:
    void OnSubmit() override { RaiseIfSelectedInside(OnSubMenuSubmitted); }
    void OnCancel() override { RaiseIfSelectedInside(OnSubMenuCancelled); }

private:
    void OnCreate() override;

    void RaiseIfSelectedInside(const SubMenuEvent& event);
};

}  // namespace velmora
