/*
 * Raises a blocking sheet when the first window opens and lowers it when the last one closes. If
 * the tutorial is that first window and is to be spared, the sheet stays down and the blocker
 * follows the single openings and closings from then on.
 */
#include "ui/windows/InteractionBlockers.h"

#include "core/util/SceneObjectExtension.h"

namespace velmora {

namespace {

bool IsTutorialCurrent() {
    return UIWindow::CurrentId() == EWindowIds::TutorialWindow;
}

}  // namespace

void WindowBlocker::EnableUIBlock() {
    if (!IsInCharge()) return;
    if (!SparesTutorial() || !IsTutorialCurrent()) {
        SceneObjectExtension::Enable(&Object());
    } else if (!std::exchange(_isSubbed, true)) {
        UIWindow::OnWindowOpened.Subscribe(this, &WindowBlocker::EnableUIBlock);
        UIWindow::OnWindowClosed.Subscribe(this, &WindowBlocker::DisableUIBlock);
    }
}

void WindowBlocker::DisableUIBlock() {
    if (!IsInCharge()) return;
    if (SparesTutorial() || IsTutorialCurrent() || !UIWindow::IsAnyOpen()) SceneObjectExtension::Disable(&Object());
}

void WindowBlocker::OnCreate() {
    Object().SetActive(false);
    UIWindow::OnFirstWindowOpened.Subscribe(this, &WindowBlocker::EnableUIBlock);
    UIWindow::OnFinalWindowClosed.Subscribe(this, &WindowBlocker::DisableUIBlock);
}

void UIInteractionBlocker::Describe(Fields<UIInteractionBlocker>& fields) {
    fields.Add("_dontAffectTutorial", &UIInteractionBlocker::_dontAffectTutorial);
}

Ref<UIInteractionBlocker> UIInteractionBlocker::Instance() {
    // It is not `_instance`, so `IsInCharge` turns its calls away before they reach an object that
    // it does not have.
    static UIInteractionBlocker detached;
    return _instance ? _instance.Get() : &detached;
}

void UIInteractionBlocker::OnCreate() {
    // A later blocker still starts hidden and subscribes, but `IsInCharge` keeps it idle.
    if (!_instance) _instance = this;
    WindowBlocker::OnCreate();
}

void InstanceFreeUIInteractionBlocker::Describe(Fields<InstanceFreeUIInteractionBlocker>& fields) {
    fields.Add("_affectTutorial", &InstanceFreeUIInteractionBlocker::_affectTutorial);
}

}  // namespace velmora
