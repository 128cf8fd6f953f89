#include "ui/windows/WindowCompanions.h"

#include "core/util/SceneObjectExtension.h"
#include "ui/popups/UIPopUp.h"
#include "ui/windows/OpenWindowButton.h"

namespace velmora {

void BeLastChild::OnStart() {
    MoveToFront();
    UIWindow::OnWindowOpened.Subscribe(this, &BeLastChild::MoveToFront);
    UIPopUp::OnPopUpCreated.Subscribe(this, &BeLastChild::MoveToFront);
}

void DisableUntilWindowClose::Describe(Fields<DisableUntilWindowClose>& fields) {
    fields.Add("_targetToDisable", &DisableUntilWindowClose::_targetToDisable);
}

void DisableUntilWindowClose::OnPressed() {
    SceneObjectExtension::Disable(_targetToDisable);
    // The opener subscribes only once its window is open, so this is told before the opener forgets that window.
    UIWindow::OnWindowClosed.Subscribe(this, &DisableUntilWindowClose::OnWindowClosed);
}

void DisableUntilWindowClose::OnWindowClosed(UIWindow* window) {
    if (RequireComponent<OpenWindowButton>()->UIWindowRef() != window) return;
    SceneObjectExtension::Enable(_targetToDisable);
    UIWindow::OnWindowClosed.Unsubscribe(this);
}

}  // namespace velmora
