#include "OnlineTest.h"
#include "core/flow/PlaymodeChanger.h"
#include "editor/tools/selection/ArchitectSelector.h"
#include "engine/text/Term.h"
#include "harness/Maps.h"
#include "harness/Screen.h"
#include "map/files/CurrentMapData.h"
#include "ui/popups/UIPopUp.h"

namespace velmora {
namespace {

using testing::SizeIs;
using Validation = OnlineTest;

void ExpectRefusal(Journey& game, const char* title) {
    Answer(game, Term(title).Translation());
    EXPECT_TRUE(PlaymodeChanger::IsIn(EGameState::Architect));
}

void PublishUnderTheName(Journey& game, std::string_view name) {
    CurrentMapData::SetMapName("");
    Press(game, "Publish");
    Fill(game, "Save Map Window/Map Name", name);
    Press(game, "Confirm Save");
}

TEST_F(Validation, StartsOnlyWithACleanNameAndALoginAndOffersTheUploadOnce) {
    maker.Play([&](Journey& game) {
        BuildMap(game, "");
        Press(game, "Publish");
        Press(game, "Save Map Window/Close");
        ExpectRefusal(game, "VALIDATION/UNSAVED_TITLE");
        game.player.Click(ScreenPointOn(Entities().at(0)));
        Settle(game);
        EXPECT_THAT(ArchitectSelector::AllSelectedObjects(), SizeIs(1)) << "the editor no longer edits";

        PublishUnderTheName(game, "Shit town");
        ExpectRefusal(game, "VALIDATION/FLAGGED_TITLE");

        PublishUnderTheName(game, "Nice town");
        game.player.Press(EKey::Escape);
        Settle(game);
        ExpectRefusal(game, "VALIDATION/LOGIN_TITLE");

        Press(game, "Publish");
        SignUp(game, "MapMaker");
        EXPECT_TRUE(PlaymodeChanger::IsIn(EGameState::ArchitectValidation));
        Answer(game, Term("VALIDATION/TITLE").Translation());
        FindEverything(game);
        EXPECT_EQ(Scene::FindComponents<UIPopUp>().size(), 1u);
        EXPECT_EQ(TextOf("Pop-up/Title/Label"), Term("VALIDATION/UPLOAD_TITLE").Translation());
    });
}

}  // namespace
}  // namespace velmora
