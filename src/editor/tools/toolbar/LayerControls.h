#pragma once

#include "ui/ButtonAction.h"

// The editor's quick controls of the draw order. They record no undo step.

namespace velmora {

/// Brings the selection one step forward.
class MoveUpLayer final : public ButtonAction {
public:
    void OnPressed() override;
};

/// Sends the selection one step backward.
class MoveDownLayer final : public ButtonAction {
public:
    void OnPressed() override;
};

/// Shows the selection's sorting order in the text beside it, or "-" where its members differ.
class DisplayCurrentLayer final : public Component {
private:
    void OnFrame() override;
};

}  // namespace velmora
