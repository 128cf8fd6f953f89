#pragma once

#include "ui/ButtonAction.h"

namespace velmora {

/// Backs out of its window, on a press or on the window's close input.
class WindowBackButton final : public ButtonAction {
public:
    static void Describe(Fields<WindowBackButton>& fields);

    void OnPressed() override { WindowBack(); }
    void WindowBack();
    void OnWindowCloseInput();
    void SetAllowClose(bool allow) { _allowClose = allow; }

private:
    void OnStart() override { _allowClose = true; }

    bool _allowClose = true;
};

}  // namespace velmora
