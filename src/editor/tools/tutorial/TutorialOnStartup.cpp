/*
 * Waits until the game is ready and then gives each greeting its turn, with flags in SaveData to
 * remember which have been shown. The object destroys itself when both turns are over.
 */
#include "editor/tools/tutorial/TutorialOnStartup.h"

#include "core/flow/GameInit.h"
#include "core/flow/LoadingScreen.h"
#include "core/flow/PlaymodeChanger.h"
#include "core/storage/SaveData.h"
#include "play/narration/Narrator.h"
#include "ui/windows/UIWindow.h"

namespace velmora {

void TutorialOnStartup::Describe(Fields<TutorialOnStartup>& fields) {
    fields.Add("_firstTimeArchitectWindow", &TutorialOnStartup::_firstTimeArchitectWindow)
        .Add("_firstTimeCampaignWindowMobile", &TutorialOnStartup::_firstTimeCampaignWindowMobile);
}

Routine TutorialOnStartup::Greet() {
    co_await Until([] { return GameInit::Initialized() && !LoadingScreen::IsOpen(); });
    OpenOnce(EGameState::Architect, _firstTimeArchitect, _firstTimeArchitectWindow);
    // The narrator waits for the loading screen too, and must have its turn first.
    co_await NextFrame();
    co_await Until([] { return !Narrator::Instance() || !Narrator::Instance()->IsIntroductionActive(); });
    OpenOnce(EGameState::Playmode, _firstTimeCampaign, _firstTimeCampaignWindowMobile);
    Object().Destroy();
}

void TutorialOnStartup::OpenOnce(EGameState state, std::string_view key, const AssetRef<Template>& window) {
    // The state is tested first, so a greeting for another state keeps its turn for a later start.
    // A key that was never saved counts as true, and the false stored below ends it.
    if (!PlaymodeChanger::IsIn(state) || !SaveData::TryGetBool(key).value_or(true)) return;
    UIWindow::Open(window);
    SaveData::SetBool(key, false);
}

}  // namespace velmora
