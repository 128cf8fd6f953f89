#pragma once

#include "core/flow/GameState.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

namespace velmora {

/// Greets the player with a window the first time that they enter the editor, and the first time that they play.
class TutorialOnStartup final : public Component {
public:
    // In `SaveData`, and false once the window has been shown.
    static constexpr std::string_view _firstTimeArchitect = "ArchitectVirgin";
    static constexpr std::string_view _firstTimeCampaign = "CampaignVirgin";

    static void Describe(Fields<TutorialOnStartup>& fields);

private:
    void OnStart() override { StartRoutine(Greet()); }
    Routine Greet();
    static void OpenOnce(EGameState state, std::string_view key, const AssetRef<Template>& window);

    AssetRef<Template> _firstTimeArchitectWindow;
    AssetRef<Template> _firstTimeCampaignWindowMobile;
};

}  // namespace velmora
