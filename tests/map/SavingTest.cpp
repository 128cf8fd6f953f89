/*
 * Plays the editor's save window, auto-save and clear button through simulated input and checks
 * what ends up on disk and in the list of saved maps. The tests about files own an Installation,
 * run a Journey inside it and read its files back. The helpers press buttons by label, and those
 * for opening and confirming also let a second of game time pass, so that the checks see the
 * finished result. Where a refusal must be told from a save, a Tally on OnMapSaved does the
 * counting.
 */
#include "engine/assets/Assets.h"
#include "engine/gui/controls/Dropdown.h"
#include "map/MapTest.h"
#include "map/files/SavedMaps.h"
#include "ui/windows/UIWindow.h"

namespace velmora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

// Drops whatever does not end in ".arctct", so the exact lists below are not disturbed by other
// files, such as the note.txt of the gamepad test.
std::vector<std::string> MapFiles(const Installation& machine) {
    std::vector<std::string> files = machine.Files();
    std::erase_if(files, [](const std::string& file) { return !file.ends_with(".arctct"); });
    return files;
}

void OpenSaveWindow(Journey& game) {
    game.player.Click("Architect UI/Save");
    game.StepSeconds(1);
}

// Adds no waiting of its own, unlike the helpers around it, so a caller that needs the window
// settled has to step the game.
void AddFolder(Journey& game, std::string_view name) {
    game.player.Click("New Folder");
    game.player.Type(name);
    game.player.Click("Create Folder");
}

void ConfirmSave(Journey& game) {
    game.player.Click("Confirm Save");
    game.StepSeconds(1);
}

TEST(SaveWindow, SavesIntoANewFolderListsTheMapOnceAndDeletesTheFolder) {
    Installation machine;
    machine.Play([&](Journey& game) {
        OpenEditor(game);
        Place(game, "barrel");
        OpenSaveWindow(game);
        game.Screenshot("window-save-map-empty");
        Fill(game, "Map Name", "Old harbour");
        // All six names are tried before the count is read. One accepted name would raise it from
        // 1 to 2.
        for (const char* refused : {"nONE", "Mapas en línea", ".", "..", "a/b", "dot."}) AddFolder(game, refused);
        EXPECT_EQ(Scene::Find("Folder List")->GetComponent<Dropdown>()->OptionCount(), 1);
        AddFolder(game, "Docks");
        game.StepSeconds(1);
        game.Screenshot("window-save-map");
        ConfirmSave(game);
        EXPECT_FALSE(UIWindow::IsAnyOpen());
        // Nobody picks "Docks" from the list: creating a folder must also select it, or the file
        // would land elsewhere.
        EXPECT_EQ(machine.Read("SavedCreations/Docks/Old harbour.arctct"), MapSerializer::MapText());

        // Saving again under the same name and folder must replace the map, both on disk and in
        // the list held in memory.
        OpenSaveWindow(game);
        ConfirmSave(game);
        EXPECT_THAT(MapFiles(machine), ElementsAre("SavedCreations/Docks/Old harbour.arctct"));
        EXPECT_THAT(SavedMaps::SavedMapData, SizeIs(1));
        EXPECT_THAT(SavedMaps::LoadMapsFromFolder("Docks", false), SizeIs(1));

        // Deleting the folder takes its map along but leaves the window open, so the next
        // confirmation writes to the top folder.
        OpenSaveWindow(game);
        game.player.Click("Delete Folder");
        ExpectPopUp(game, "SAVING/DELETE_FOLDER", "Delete");
        ConfirmSave(game);
        EXPECT_THAT(MapFiles(machine), ElementsAre("SavedCreations/Old harbour.arctct"));
    });
}

TEST(SaveWindow, IsWorkedWithAGamepad) {
    Installation machine;
    // Writing a file into it makes the folder exist before the game starts, so the window has one
    // to offer.
    machine.Write("SavedCreations/Docks/note.txt", "");
    machine.Play([&](Journey& game) {
        using enum EGamepadButton;
        OpenEditor(game);
        CurrentMapData::SetMapName("Harbour");
        game.player.Press(Down);
        UIWindow::Open(Assets::Require<Template>("windows/save-map"));
        game.StepSeconds(1);
        // Half a second between presses lets the window react before the next one. The sequence
        // must both choose "Docks" and confirm, or the file below would be missing or in another
        // place.
        for (const EGamepadButton button : {Up, South, Down, South, Down, South}) {
            game.player.Press(button);
            game.StepSeconds(0.5f);
        }
        EXPECT_THAT(MapFiles(machine), ElementsAre("SavedCreations/Docks/Harbour.arctct"));
    });
}

TEST(MapName, ThatWouldLeaveTheSaveFolderOrBreakTheHeaderIsRefusedAndWritesNothing) {
    Installation machine;
    machine.Play([&](Journey& game) {
        OpenEditor(game);
        const Tally saved(MapSerializer::Instance()->OnMapSaved);
        // Here the serializer is asked directly. "../x" would climb out of the folder, while a
        // semicolon or a line break would be read as a separator of the map's header, as in
        // "Harbour;2;1@2;".
        for (const char* name : {"../x", "a\\b", "a;b", "a\nb", "a?", "."}) {
            SCOPED_TRACE(name);
            CurrentMapData::SetMapName(name);
            EXPECT_FALSE(MapSerializer::Instance()->SerializeMap(false, false));
            ExpectPopUp(game, "SAVING/INVALID_NAME");
        }
        // The same refusal through the window, which is opened once: each further confirmation
        // relies on it having stayed open after the last pop-up.
        OpenSaveWindow(game);
        for (const char* name : {"../x", "it's", "end."}) {
            SCOPED_TRACE(name);
            CurrentMapData::SetMapName(name);
            ConfirmSave(game);
            game.Screenshot("pop-up-invalid-name");
            ExpectPopUp(game, "SAVING/INVALID_NAME");
        }
        EXPECT_EQ(saved.count, 0);
        EXPECT_THAT(MapFiles(machine), IsEmpty());
    });
}

TEST(SaveWindow, StaysOpenAndSaysSoWhenTheFileCannotBeWritten) {
    Installation machine;
    // A plain file under the folder's name keeps the folder from being made, so the write fails
    // without any need for file permissions.
    machine.Write("SavedCreations", "a file where the folder should be");
    machine.Play([&](Journey& game) {
        OpenEditor(game);
        const Tally saved(MapSerializer::Instance()->OnMapSaved);
        OpenSaveWindow(game);
        Fill(game, "Map Name", "Harbour");
        ConfirmSave(game);
        ExpectPopUp(game, "SAVING/FAILED");
        EXPECT_EQ(saved.count, 0);
        EXPECT_THAT(SavedMaps::SavedMapData, IsEmpty());
        // Reaching the button without a throw shows that the window is still there for another
        // try.
        EXPECT_NO_THROW(game.player.Reach("Confirm Save"));
    });
}

TEST(AutoSave, WritesOnEnteringTestPlayAndOnlyWhileItIsOn) {
    Installation machine;
    machine.Play([&](Journey& game) {
        OpenEditor(game);
        const Tally saved(MapSerializer::Instance()->OnMapSaved);
        SwitchTo(game, EGameState::ArchitectPlaymode);
        SwitchTo(game, EGameState::Architect);
        // Two switches but one save: entering test play writes, coming back does not.
        EXPECT_EQ(saved.count, 1);
        EXPECT_THAT(machine.Read("SavedCreations/AutoSavedMap.arctct"), testing::StartsWith("AutoSavedMap;1;1;"));

        // Auto-save starts switched on, so one toggle turns it off and the count stays at 1.
        MapSerializer::Instance()->ToggleAutoSave();
        SwitchTo(game, EGameState::ArchitectPlaymode);
        EXPECT_EQ(saved.count, 1);
    });
}

TEST(ClearButton, EmptiesTheMapOnlyOnceConfirmed) {
    Play([](Journey& game) {
        OpenEditor(game);
        // Taken before anything is loaded, so the cleared map is compared with a truly empty one,
        // header included, and not merely checked for having no objects.
        const std::string empty = MapSerializer::MapText();
        LoadMapText(game, "Harbour;2;1@2;;0;1;3;1;item\n");
        MakeObjective(Place(game, "key"), "a key");

        game.player.Click("Architect UI/Clear");
        ExpectPopUp(game, "SAVING/CLEAR", "Cancel");
        // Cancelling must leave the placed key alone.
        EXPECT_THAT(Entities(), SizeIs(1));
        game.player.Click("Architect UI/Clear");
        ExpectPopUp(game, "SAVING/CLEAR", "Clear");
        EXPECT_EQ(MapSerializer::MapText(), empty);
        EXPECT_EQ(CurrentMapData::ObjectCount(), 0);
    });
}

}  // namespace
}  // namespace velmora
