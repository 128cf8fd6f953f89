#pragma once

#include "ui/ButtonAction.h"

namespace velmora {

/// A button that can be pressed only while its tool has something to work on.
class ToolbarButton : public ButtonAction {
protected:
    void OnStart() override { SetInteractionAvailable(); }
    virtual bool IsAvailable() const = 0;

    void RefreshOn(auto&... events) { (events.Subscribe(this, &ToolbarButton::SetInteractionAvailable), ...); }

private:
    void SetInteractionAvailable() { OwnButton().SetInteractable(IsAvailable()); }
};

/// One that works on the selection.
class SelectionButton : public ToolbarButton {
protected:
    void OnCreate() override;
    bool IsAvailable() const override;
};

}  // namespace velmora
