/*
 * Follows a map from the editor through validation to its upload. Publishing needs a name that
 * passes the filter and a login, then has the author play the map, and offers the upload once
 * everything is found. One test walks through the refusals, and the other compares map texts taken
 * before, during and after the play, to show that the author's map is published while the played
 * one carries on. Progress is read from the game state and from pop-up titles, which are looked up
 * as translated terms.
 */
#include "OnlineTest.h"
#include "core/flow/PlaymodeChanger.h"
#include "editor/tools/selection/ArchitectSelector.h"
#include "engine/text/Term.h"
#include "harness/Maps.h"
#include "harness/Screen.h"
#include "map/files/CurrentMapData.h"
#include "map/files/MapSerializer.h"
#include "map/movement/MovementController.h"
#include "map/movement/PathSub.h"
#include "map/shifts/Shift.h"
#include "ui/popups/UIPopUp.h"

namespace velmora {
namespace {

using testing::SizeIs;
using Validation = OnlineTest;

// Answering closes the pop-up, and only then is the state checked: a refusal must leave the player
// in the editor.
void ExpectRefusal(Journey& game, const char* title) {
    Answer(game, Term(title).Translation());
    EXPECT_TRUE(PlaymodeChanger::IsIn(EGameState::Architect));
}

void PublishUnderTheName(Journey& game, std::string_view name) {
    // A map with a name is not asked for one, so the name is cleared to bring up the save window
    // again.
    CurrentMapData::SetMapName("");
    Press(game, "Publish");
    Fill(game, "Save Map Window/Map Name", name);
    Press(game, "Confirm Save");
}

TEST_F(Validation, StartsOnlyWithACleanNameAndALoginAndOffersTheUploadOnce) {
    maker.Play([&](Journey& game) {
        BuildMap(game, "");
        Press(game, "Publish");
        // Closing the window without a name counts as a refusal.
        Press(game, "Save Map Window/Close");
        ExpectRefusal(game, "VALIDATION/UNSAVED_TITLE");
        // Selecting an entity proves that the editor takes input again after the pop-up.
        game.player.Click(ScreenPointOn(Entities().at(0)));
        Settle(game);
        EXPECT_THAT(ArchitectSelector::AllSelectedObjects(), SizeIs(1)) << "the editor no longer edits";

        PublishUnderTheName(game, "Shit town");
        ExpectRefusal(game, "VALIDATION/FLAGGED_TITLE");

        PublishUnderTheName(game, "Nice town");
        // Leaves the account window without logging in.
        game.player.Press(EKey::Escape);
        Settle(game);
        ExpectRefusal(game, "VALIDATION/LOGIN_TITLE");

        // The name given above has been kept, so this leads straight to the account window, and
        // signing up carries on into validation without another press.
        Press(game, "Publish");
        SignUp(game, "MapMaker");
        EXPECT_TRUE(PlaymodeChanger::IsIn(EGameState::ArchitectValidation));
        Answer(game, Term("VALIDATION/TITLE").Translation());
        FindEverything(game);
        // Finding the last objective must not offer the upload twice.
        EXPECT_EQ(Scene::FindComponents<UIPopUp>().size(), 1u);
        EXPECT_EQ(TextOf("Pop-up/Title/Label"), Term("VALIDATION/UPLOAD_TITLE").Translation());
    });
}

// Drops the first line, so that comparisons cover just the records below it. A text without a line
// break comes back whole, since npos + 1 wraps round to 0.
std::string WithoutHeader(const std::string& map) {
    return map.substr(map.find('\n') + 1);
}

TEST_F(Validation, PublishesTheMapThatItsAuthorMadeAndPlaysOnAsThePlayerLeftItUntilItsEnd) {
    maker.Play([&](Journey& game) {
        BuildMap(game, "Lamplit");
        // Things whose state a click can change. The box stays last, because things.back() picks
        // it out below.
        const std::vector<Ref<Entity>> things = {Place(game, "gas-lamp", {-5, -2}), Place(game, "desk-fan", {-2, -2}),
                                                 Place(game, "chest", {1, -2}), Place(game, "parasol", {4, -2}),
                                                 Place(game, "surprise-box", {4, 2})};
        // On its way for longer than the play lasts.
        const Ref<Entity> walker = Place(game, "detective", {-40, 3});
        // The path is 100 units long, so the walker is still under way when the upload is done.
        for (const Vec2& point : {Vec2(-40, 3), Vec2(60, 3)}) walker->GetComponent<PathSub>()->AddPoint(point);
        // The editor's gesture that opens containers, and turns a swap.
        game.player.Click(ScreenPointOn(things.back()), EMouseButton::Middle);
        game.StepSeconds(0.5f);
        // What the author made, taken before any play; the saved file and the restored editor are
        // both measured against it.
        const std::string made = MapSerializer::MapText();
        ASSERT_THAT(made, testing::HasSubstr("{15>0%1;"));

        Press(game, "Publish");
        SignUp(game, "MapMaker");
        ASSERT_TRUE(PlaymodeChanger::IsIn(EGameState::ArchitectValidation));
        Answer(game, Term("VALIDATION/TITLE").Translation());
        // None of these is an objective, so FindEverything would leave them untouched.
        for (const Ref<Entity>& thing : things) {
            game.player.Click(ScreenPointOn(thing));
            game.StepSeconds(0.6f);
        }
        FindEverything(game);
        const std::string played = EntityRecords();
        // If play had changed nothing, the comparisons below could not tell the author's map from
        // the played one.
        EXPECT_NE(played, WithoutHeader(made));
        const float reached = walker->Position().x;

        Answer(game, Term("VALIDATION/UPLOAD_TITLE").Translation());
        Answer(game, Term("VALIDATION/COMPLETE_TITLE").Translation());
        EXPECT_TRUE(CurrentMapData::GetIsPublished());
        // The file on disk holds the map as made, although the scene had already been played when
        // the upload began.
        EXPECT_EQ(WithoutHeader(maker.Read("SavedCreations/Lamplit.arctct")), WithoutHeader(made));
        // Uploading must not reset the scene: the things are still as the player left them.
        EXPECT_EQ(EntityRecords(), played);
        EXPECT_TRUE(walker->GetComponent<MovementController>()->IsMoving());
        EXPECT_GT(walker->Position().x, reached) << "the walker walks on";

        // Changes the things once more after the upload, so the return to the editor has fresh
        // changes to undo.
        for (const Ref<Entity>& thing : things) {
            game.player.Click(ScreenPointOn(thing));
            game.StepSeconds(0.6f);
        }
        game.player.Click("Architect Play UI/Back To Editor");
        // The mode may change before the shift between views is over, so both are awaited.
        game.StepUntil([] { return PlaymodeChanger::IsIn(EGameState::Architect) && !Shift::IsShifting(); });
        game.StepSeconds(1);
        EXPECT_EQ(WithoutHeader(MapSerializer::MapText()), WithoutHeader(made));
    });
}

}  // namespace
}  // namespace velmora
