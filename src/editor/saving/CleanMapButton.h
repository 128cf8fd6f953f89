#pragma once

#include "ui/popups/CreateTwoOptionPopUpButton.h"

namespace velmora {

/// Starts a new, empty map once the player has confirmed it.
class CleanMapButton final : public CreateTwoOptionPopUpButton {
public:
    void CreatePopup() override;
    void OnLeftButtonPressed() override;
    void OnRightButtonPressed() override { _alreadyPopped = false; }

private:
    bool _alreadyPopped = false;
};

}  // namespace velmora
