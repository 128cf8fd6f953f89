#pragma once

#include "ui/ButtonAction.h"

namespace velmora {

class UIWindow;

/// Keeps its object in front of every window and pop-up that is made beside it.
class BeLastChild final : public Component {
private:
    void OnStart() override;
    void MoveToFront() { Object().MoveToLastSibling(); }
};

/// Hides something from a press until the window that the same object's `OpenWindowButton` opens has closed.
class DisableUntilWindowClose final : public ButtonAction {
public:
    static void Describe(Fields<DisableUntilWindowClose>& fields);

    void OnPressed() override;

private:
    void OnWindowClosed(UIWindow* window);

    Ref<SceneObject> _targetToDisable;
};

}  // namespace velmora
