/*
 * Takes the running game through its modes and map loads, and checks that each change leaves
 * nothing of the previous state behind. CurrentMode condenses interface, input and music into one
 * value, so a test can record the editor's mode and compare it after coming back. Changes are
 * spread over frames, so the tests step the game before they look.
 */
#include "core/audio/SoundManager.h"
#include "core/flow/LoadAssistant.h"
#include "core/flow/LoadingScreen.h"
#include "core/flow/MapUploadValidator.h"
#include "core/flow/PlaymodeChanger.h"
#include "editor/tools/grid/GridRenderer.h"
#include "engine/render/Camera.h"
#include "harness/Maps.h"
#include "harness/Screen.h"
#include "input/InputManager.h"
#include "map/files/CurrentMapData.h"
#include "map/files/MapSerializer.h"
#include "map/shifts/Shift.h"

namespace velmora {
namespace {

using testing::Contains;

constexpr const char* AUTOSAVE = "SavedCreations/AutoSavedMap.arctct";

struct Mode {
    std::string interface;
    EInputMode input;
    std::string music;

    bool operator==(const Mode&) const = default;
    // GoogleTest finds this by argument-dependent lookup and uses it to print a mode when a
    // comparison fails.
    friend void PrintTo(const Mode& mode, std::ostream* out) {
        *out << mode.interface << ", " << static_cast<int>(mode.input) << ", " << mode.music;
    }
};

// The roots are checked in a fixed order, so test play, which shows two of them, always reads
// "[Play UI][Architect Play UI]".
Mode CurrentMode() {
    std::string shown;
    for (const char* root : {"Architect UI", "Play UI", "Architect Play UI"}) {
        if (Scene::Find(root)->IsActive()) shown += fmt::format("[{}]", root);
    }
    return {shown, InputManager::Instance()->CurrentInputMode(), SoundManager::Instance()->Music()->AssetName()};
}

// Enters through the menu button as a player does, so the main menu must be open.
void EnterEditor(Journey& game) {
    game.player.Click("Ways In/Editor");
    game.WaitUntilLoaded();
    game.StepSeconds(0.5f);
}

// Leaves the editor open. The text is taken at once, so it describes the map as it stands after
// placing the barrel.
std::string MapWithBarrelAt(Journey& game, Vec2 position) {
    OpenEditor(game);
    Place(game, "barrel", position);
    return MapSerializer::MapText();
}

TEST(TestPlay, SwapsInterfaceInputAndMusicAndKeepsTheGridAndAutosaveAcrossVisits) {
    Installation machine;
    machine.Play([&](Journey& game) {
        const Mode editing{"[Architect UI]", EInputMode::Architect, "drawing-board"};
        EnterEditor(game);
        EXPECT_EQ(CurrentMode(), editing);
        // Pressed only when the grid is off, so it is on from here whatever the starting setting.
        if (!GridRenderer::GridEnabled()) game.player.Press(EKey::LeftCtrl, EKey::G);

        SwitchTo(game, EGameState::ArchitectPlaymode);
        game.StepSeconds(1);
        EXPECT_EQ(CurrentMode(), (Mode{"[Play UI][Architect Play UI]", EInputMode::Gameplay, "day"}));
        SwitchTo(game, EGameState::Architect);
        game.StepSeconds(1);
        EXPECT_EQ(CurrentMode(), editing);
        EXPECT_TRUE(GridRenderer::GridEnabled());

        SwitchTo(game, EGameState::ArchitectPlaymode);
        game.player.Press(EKey::Escape);
        game.StepSeconds(0.6f);
        game.player.Click("Pause/Main Menu");
        game.StepSeconds(0.6f);
        AnswerPopUp(game, "Leave");
        game.StepSeconds(0.6f);
        game.WaitUntilLoaded();
        EXPECT_FALSE(PlaymodeChanger::Instance());
        // Succeeds only if the first visit wrote an autosave. With that file gone, the check at
        // the end can be met only by a new one from the second visit.
        ASSERT_TRUE(remove(machine.Path(AUTOSAVE)));

        EnterEditor(game);
        EXPECT_TRUE(GridRenderer::GridEnabled());
        SwitchTo(game, EGameState::ArchitectPlaymode);
        EXPECT_THAT(machine.Files(), Contains(AUTOSAVE));
    });
}

TEST(TestPlay, BeginsInTheFirstShiftWithMultiEditOverFromWhereverTheEditorWas) {
    Play([](Journey& game) {
        OpenEditor(game);
        Shift::AddShiftMode(EShiftType::Night);
        // Without this the later check that multi-edit is over would prove nothing.
        ASSERT_TRUE(Shift::IsMultiEdit());
        SwitchTo(game, EGameState::ArchitectPlaymode);
        EXPECT_EQ(Shift::Mode(), EShiftMode::Primary);
        EXPECT_FALSE(Shift::IsMultiEdit());

        SwitchTo(game, EGameState::Architect);
        // The second round starts from a single shift that is not the first, so the return to
        // Primary does not depend on multi-edit.
        ShowShift(game, EShiftMode::Secondary);
        SwitchTo(game, EGameState::ArchitectPlaymode);
        EXPECT_EQ(Shift::Mode(), EShiftMode::Primary);
    });
}

TEST(Validation, OfAMapWithTooFewObjectivesSaysSoAndLeavesTheEditorAsItWas) {
    Play([](Journey& game) {
        OpenEditor(game);
        const Mode editing = CurrentMode();
        // The editor is expected to refuse this change, so after ten frames the mode must still
        // equal the one recorded above.
        PlaymodeChanger::Instance()->SetPlaymode(EGameState::ArchitectValidation);
        game.Step(10);
        EXPECT_TRUE(PlaymodeChanger::IsIn(EGameState::Architect));
        EXPECT_EQ(CurrentMode(), editing);
        EXPECT_EQ(TextOf("Pop-up/Title/Label"), Term("EDITOR/TOO_FEW_TITLE").Translation());
        EXPECT_THAT(Scene::FindComponents<MapUploadValidator>(), testing::IsEmpty());
    });
}

TEST(TestPlay, OfAnEmptyMapLeavesTheCameraUsable) {
    Play([](Journey& game) {
        OpenEditor(game);
        SwitchTo(game, EGameState::ArchitectPlaymode);
        game.player.Hold(EKey::D, 0.5f);
        game.player.TurnWheel(-2);
        game.StepSeconds(0.5f);
        // With no objects to take limits from, the camera must still move right, yet not be thrown
        // far off, and zooming must leave its size finite.
        EXPECT_GT(Camera::Main()->Position().x, 0.5f);
        EXPECT_LT(Camera::Main()->Position().x, 100);
        EXPECT_TRUE(std::isfinite(Camera::Main()->Size()));
    });
}

TEST(Play, KeepsTheCameraNearTheMapAndTheEditorDoesNot) {
    Play([](Journey& game) {
        OpenEditor(game);
        Place(game, "barrel", {3, 0});
        // The limits only know of what was read from a map or taken from the catalogue.
        SaveAndReload(game);
        SwitchTo(game, EGameState::ArchitectPlaymode);
        game.player.Hold(EKey::D, 3);
        // The limit lies about two units beyond the barrel at x = 3. Back in the editor, a hold of
        // the same length carries the camera past it.
        EXPECT_NEAR(Camera::Main()->Position().x, 5, 0.1);
        SwitchTo(game, EGameState::Architect);
        game.player.Hold(EKey::D, 3);
        EXPECT_GT(Camera::Main()->Position().x, 6);
    });
}

TEST(MapLoad, ThatIsOvertakenAtAnyMomentLeavesOnlyTheLaterMap) {
    Play([](Journey& game) {
        const std::string first = MapWithBarrelAt(game, {1, 1});
        const std::string second = MapWithBarrelAt(game, {2, 2});
        for (const bool changeScene : {true, false}) {
            // Zero frames starts the second load right after the first, and each further round
            // lets the first one get a frame further before it is overtaken.
            for (int frames = 0; frames < 16; ++frames) {
                SCOPED_TRACE(fmt::format("after {} frames, changing the scene: {}", frames, changeScene));
                LoadAssistant::LoadMap(LoadAssistant::MapContent{first}, changeScene, EGameState::Playmode);
                game.Step(frames);
                LoadAssistant::LoadMap(LoadAssistant::MapContent{second}, changeScene, EGameState::Playmode);
                game.WaitUntilLoaded();
                EXPECT_FALSE(MapSerializer::IsReading());
                // Gives anything left of the first load time to show itself before the entities
                // are counted.
                game.Step(10);
                EXPECT_FALSE(LoadingScreen::IsOpen());
                // Must stop the test on failure, because front() below needs an entity.
                ASSERT_EQ(Entities().size(), 1u);
                EXPECT_EQ(Vec2(Entities().front()->Position()), Vec2(2, 2));
                EXPECT_EQ(CurrentMapData::ObjectCount(), 1);
            }
        }
    });
}

}  // namespace
}  // namespace velmora
