#pragma once

#include "ui/ButtonAction.h"
#include "ui/windows/UIWindow.h"

namespace velmora {

/// Opens a window, or backs out of it if it is open.
class OpenWindowButton : public ButtonAction {
public:
    static void Describe(Fields<OpenWindowButton>& fields);

    /// The window that it opened, until that closes.
    Ref<UIWindow> UIWindowRef() const { return _uIWindowRef; }

    void OnPressed() override { OpenWindow(); }
    virtual void OpenWindow();
    void SetWindowClosed() { _isOpen = false; }

protected:
    // Overrides call these.
    void OnEnable() override { SetWindowClosed(); }
    void OnStart() override;
    virtual void OnWindowOpenend(UIWindow* window);
    virtual void OnWindowClosed(UIWindow* window);

    AssetRef<Template> _windowRef;

private:
    AssetRef<Template> _windowRefVLR3;
    bool _closeActiveWindow = true;
    bool _isOpen = false;
    bool _openWindowOnInput = false;
    Ref<UIWindow> _uIWindowRef;
};

/// Opens the browser of online maps, which itself says so when there is no connection.
class OpenOnlineMapsButton final : public OpenWindowButton {};

}  // namespace velmora
