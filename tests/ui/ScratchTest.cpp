/*
 * Tours the main menu, several windows, the quit prompt, the progress bar and two loading screens,
 * taking a screenshot of each without asserting anything itself.
 */
#include "core/util/RoutineAssistant.h"
#include "ui/InterfaceTest.h"
#include "ui/popups/ProgressBarPopUp.h"
#include "ui/popups/UIPopUp.h"

namespace velmora {

TEST_F(InterfaceTest, Scratch) {
    Show(R"({"include": "screens/main-menu"})");
    Settle();
    // Settling before a picture lets transitions finish.
    player.MoveTo("Credits");
    Settle();
    Screenshot("menu");
    for (const char* w : {"settings", "pause", "agreement", "reset-all", "text-pop-up"}) {
        UIWindow::Open(Assets::Require<Template>(std::string("windows/") + w));
        Settle();
        Screenshot(std::string("s-") + w);
        // The comparison goes through std::string because comparing two character pointers would
        // compare addresses.
        if (w == std::string("settings")) for (const char* t : {"Sound", "Controls", "Display"}) { player.Click(std::string(t) + " Tab"); Settle(); Screenshot(std::string("s-") + t); }
        // Each window is closed again so that the next opens over the bare menu.
        UIWindow::Back();
        Settle();
    }
    player.Click("Quit"); Settle(); Screenshot("s-quit"); player.Click(Vec2(1100,470)); Settle();
    RoutineAssistant::AssistRoutine(ProgressBarPopUp::Create()); Settle(); ProgressBarPopUp::UpdateProgress(0.4f); Screenshot("s-progress");
    Show(R"({"include": "VLR3_LoadingScreen1"})"); Screenshot("s-l1");
    Show(R"({"include": "VLR3_LoadingScreen2"})"); Screenshot("s-l2");
}

}  // namespace velmora
