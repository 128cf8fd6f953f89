#pragma once

#include "ui/ButtonAction.h"

namespace velmora {

/// Shows or hides the grid's lines, and looks switched on while they show.
class ToggleGridButton final : public ButtonAction {
public:
    void OnPressed() override;

private:
    void OnStart() override;
    void Refresh() const;
};

/// Switches snapping, and looks switched on while objects snap.
class ToggleGridSnapButton final : public ButtonAction {
public:
    void OnPressed() override;

private:
    void OnStart() override;
    void Refresh() const;
};

}  // namespace velmora
