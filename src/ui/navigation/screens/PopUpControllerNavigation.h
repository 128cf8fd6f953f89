#pragma once

#include <vector>

#include "ui/navigation/ControllerNavigationBase.h"

namespace velmora {

class PopUpButton;

/// The context of a pop-up, which selects the first of the buttons that are made for it.
class PopUpControllerNavigation final : public ControllerNavigationBase {
private:
    void OnCreate() override;
    void OnEnable() override;

    void SelectFirstPopUpButton(const std::vector<Ref<PopUpButton>>& buttons);
};

}  // namespace velmora
