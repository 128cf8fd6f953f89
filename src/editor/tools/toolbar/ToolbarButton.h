#pragma once

#include "ui/ButtonAction.h"

namespace velmora {

class Selectable;

/// A button that can be pressed only while its tool has something to work on.
class ToolbarButton : public ButtonAction {
protected:
    void OnStart() override { SetInteractionAvailable(); }
    virtual bool IsAvailable() const = 0;

    void RefreshOn(auto&... events) { (events.Subscribe(this, &ToolbarButton::SetInteractionAvailable), ...); }

private:
    void SetInteractionAvailable() { OwnButton().SetInteractable(IsAvailable()); }
};

/// How many members the selection keeps once `leaving` has gone. A deselection is announced while the object is still
/// a member, and a button that counted it would stay usable with nothing selected.
std::size_t MembersStaying(Selectable* leaving);

/// One that works on the selection.
class SelectionButton : public ToolbarButton {
protected:
    void OnCreate() override;
    bool IsAvailable() const final { return IsAvailableWithout(nullptr); }
    virtual bool IsAvailableWithout(Selectable* leaving) const { return MembersStaying(leaving) > 0; }

private:
    void RefreshWithout(Selectable* leaving) const { OwnButton().SetInteractable(IsAvailableWithout(leaving)); }
};

}  // namespace velmora
