#include "core/flow/LoadAssistant.h"
#include "harness/Maps.h"
#include "online/OnlineTest.h"
#include "play/campaign/CampaignDatabase.h"
#include "play/campaign/ProgressData.h"
#include "robustness/CarelessPlayer.h"
#include "robustness/Furnishing.h"

namespace velmora {
namespace {

class Careless : public OnlineTest {
protected:
    /// Each round is a new machine, which the script brings to where the carelessness begins.
    void RunFrom(const Installation::Script& start) {
        ForEachSeed([&](int seed) {
            Installation machine;
            machine.Use(server);
            machine.Play([&](Journey& game) {
                start(game);
                // A wrong password is one of these.
                TolerateErrors({BACKEND_ERROR});
                Blunder(game, seed);
            });
        });
    }

private:
    static void Blunder(Journey& game, int seed) {
        const int deeds = std::getenv("VELMORA_LONG_RUN") ? 500 : 50;
        CarelessPlayer player(game, seed);
        int deed = 0;
        while (deed < deeds && !Engine::Get().IsQuitting() && !HasFailure()) {
            player.Act();
            if (++deed % 50 == 0) player.FindAWayOut();
        }
        // A round ends early when the player quits the game.
        fmt::print(stderr, "Deeds of seed {}: {}\n", seed, deed);
    }
};

TEST_F(Careless, InTheMenu) {
    RunFrom([](Journey&) {});
}

TEST_F(Careless, InTheEditor) {
    RunFrom([](Journey& game) {
        OpenEditor(game);
        Furnish(game);
    });
}

TEST_F(Careless, InTheBrowser) {
    PublishMaps(2);
    RunFrom(OpenBrowser);
}

TEST_F(Careless, InPlay) {
    RunFrom([](Journey& game) {
        EraData::SetCurrentEraData(ProgressData::Instance().GetOrMakeEraData(EEra::SciFi));
        EraData::CurrentEraData()->SetActiveMapIndex(0);
        LoadAssistant::LoadCampaignLevel(*CampaignDatabase::Level(0));
        game.WaitUntilLoaded();
    });
}

}  // namespace
}  // namespace velmora
