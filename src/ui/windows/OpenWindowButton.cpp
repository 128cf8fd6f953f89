#include "ui/windows/OpenWindowButton.h"

#include "editor/tools/paths/ArchitectPaths.h"
#include "input/InputManager.h"
#include "ui/popups/UIPopUp.h"

namespace velmora {

void OpenWindowButton::Describe(Fields<OpenWindowButton>& fields) {
    fields.Add("_windowRef", &OpenWindowButton::_windowRef)
        .Add("_windowRefVLR3", &OpenWindowButton::_windowRefVLR3)
        .Add("_closeActiveWindow", &OpenWindowButton::_closeActiveWindow)
        .Add("_openWindowOnInput", &OpenWindowButton::_openWindowOnInput)
        .Operation("OpenWindow", &OpenWindowButton::OpenWindow);
}

void OpenWindowButton::OpenWindow() {
    if (std::exchange(_isOpen, false)) {
        UIWindow::Back();
        return;
    }
    UIWindow::Open(_windowRefVLR3 ? _windowRefVLR3 : _windowRef, _closeActiveWindow, this,
                   &OpenWindowButton::OnWindowOpenend);
}

void OpenWindowButton::OnStart() {
    UIWindow::OnFinalWindowClosed.Subscribe(this, &OpenWindowButton::SetWindowClosed);
    const auto input = InputManager::Instance();
    if (!_openWindowOnInput || !input) return;
    const auto onKey = [this] {
        // The same key ends the drawing of a path, and must not bury a question that waits for its answer. Nor does it
        // open this window over one that leaves the editor or the play in use behind it (the tutorial's), whose own
        // close the key is.
        if (ArchitectPaths::IsAddingPoints() || UIPopUp::IsAnyPlainOpen()) return;
        if (_isOpen || UIWindow::IsCloseInputFor(*this)) OpenWindow();
    };
    input->OnArchitectClosePerformed.Subscribe(this, onKey);
    input->OnGameClosePerformed.Subscribe(this, onKey);
}

void OpenWindowButton::OnWindowOpenend(UIWindow* window) {
    _isOpen = true;
    _uIWindowRef = window;
    UIWindow::OnWindowClosed.Subscribe(this, &OpenWindowButton::OnWindowClosed);
}

void OpenWindowButton::OnWindowClosed(UIWindow* window) {
    if (_uIWindowRef != window) return;
    _isOpen = false;
    _uIWindowRef = nullptr;
    UIWindow::OnWindowClosed.Unsubscribe(this, &OpenWindowButton::OnWindowClosed);
}

}  // namespace velmora
