#include "ui/navigation/screens/PopUpControllerNavigation.h"

#include "engine/gui/events/GuiSelection.h"
#include "ui/navigation/NavigationHelper.h"
#include "ui/popups/PopUpButton.h"
#include "ui/popups/UIPopUp.h"

namespace velmora {

void PopUpControllerNavigation::OnCreate() {
    UIPopUp::OnPopUpButtonsCreated.Subscribe(this, &PopUpControllerNavigation::SelectFirstPopUpButton);
}

void PopUpControllerNavigation::OnEnable() {
    ControllerNavigationBase::OnEnable();
    // Its buttons may have been made while it was hidden. Whatever is selected behind it must let go.
    const SceneObject* const selected = GuiSelection::Current();
    if (selected && selected->IsWithin(&Object())) return;
    const auto* const first = GetComponentBelow<PopUpButton>();
    NavigationHelper::Select(first ? &first->Object() : nullptr);
}

void PopUpControllerNavigation::SelectFirstPopUpButton(const std::vector<Ref<PopUpButton>>& buttons) {
    if (buttons.empty() || !buttons.front()->Object().IsWithin(&Object())) return;
    NavigationHelper::Select(&buttons.front()->Object());
}

}  // namespace velmora
