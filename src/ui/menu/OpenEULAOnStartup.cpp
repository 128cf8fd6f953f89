/*
 * Waits for the game to be initialised and the loading screen to be gone, then opens a window if
 * the stored flag still allows it.
 */
#include "ui/menu/OpenEULAOnStartup.h"

#include "core/flow/GameInit.h"
#include "core/flow/LoadingScreen.h"
#include "core/storage/SaveData.h"
#include "ui/windows/UIWindow.h"

namespace velmora {

void OpenEULAOnStartup::Describe(Fields<OpenEULAOnStartup>& fields) {
    fields.Add("_windowToOpen", &OpenEULAOnStartup::_windowToOpen);
}

void OpenEULAOnStartup::StoreAsSeen() {
    SaveData::SetBool(FIRST_TIME_STARTUP, false);
    UIWindow::OnWindowClosed.Unsubscribe(&StoreAsSeen);
}

Routine OpenEULAOnStartup::OpenOnceLoaded() {
    co_await Until([] { return GameInit::Initialized() && !LoadingScreen::IsOpen(); });
    // A missing entry counts as a first start.
    if (SaveData::TryGetBool(FIRST_TIME_STARTUP).value_or(true)) {
        UIWindow::Open(_windowToOpen);
        // The handler is static, so it does not depend on this object, which is destroyed below.
        UIWindow::OnWindowClosed.Subscribe(&StoreAsSeen);
    }
    Object().Destroy();
}

}  // namespace velmora
