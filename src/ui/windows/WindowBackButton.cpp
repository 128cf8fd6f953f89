#include "ui/windows/WindowBackButton.h"

#include "ui/windows/UIWindow.h"

namespace velmora {

void WindowBackButton::Describe(Fields<WindowBackButton>& fields) {
    fields.Operation("WindowBack", &WindowBackButton::WindowBack)
        .Operation("OnWindowCloseInput", &WindowBackButton::OnWindowCloseInput)
        .Operation("SetAllowClose", &WindowBackButton::SetAllowClose);
}

void WindowBackButton::WindowBack() {
    // A second click, while the window animates away, is not meant for the one beneath.
    const auto* const window = GetComponentAbove<UIWindow>();
    if (_allowClose && !(window && window->IsClosing())) UIWindow::Back();
}

void WindowBackButton::OnWindowCloseInput() {
    if (UIWindow::IsCloseInputFor(*this)) WindowBack();
}

}  // namespace velmora
