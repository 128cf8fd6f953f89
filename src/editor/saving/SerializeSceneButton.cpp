/*
 * Opens the window linked in `_windowRef` on a press, and serializes nothing itself.
 */
#include "editor/saving/SerializeSceneButton.h"

#include "ui/windows/UIWindow.h"

namespace velmora {

void SerializeSceneButton::Describe(Fields<SerializeSceneButton>& fields) {
    fields.Add("_windowRef", &SerializeSceneButton::_windowRef);
}

void SerializeSceneButton::OnPressed() {
    UIWindow::Open(_windowRef);
}

}  // namespace velmora
