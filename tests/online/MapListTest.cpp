/*
 * Drives the map list through the game's own windows: maps are saved by code, then listed, chosen,
 * loaded, played or deleted by clicks, keys and gamepad. The open map, its name and its save
 * folder are shared state, so a save leaves them set for whatever comes next. The tests read that
 * state back, with entity counts and files on disk, to tell which map was really opened. The last
 * test signs up and uploads first, so that the list also holds a published map.
 */
#include "OnlineTest.h"
#include "core/flow/PlaymodeChanger.h"
#include "editor/tools/loading/MapInfo.h"
#include "harness/Maps.h"
#include "map/files/CurrentMapData.h"
#include "play/objectives/Objectives.h"
#include "ui/UIAssistant.h"
#include "ui/UIButton.h"
#include "ui/windows/UIWindow.h"

namespace velmora {

namespace {

using namespace testing;
using MapList = OnlineTest;

// Both settings outlast the call, so the folder and name of the last save stay current. A failed
// ASSERT leaves this helper but not the test that called it.
void Save(std::string folder, std::string name) {
    MapSerializer::SetSaveSubFolder(std::move(folder));
    CurrentMapData::SetMapName(std::move(name));
    ASSERT_TRUE(MapSerializer::Instance()->SerializeMap(false, false));
}

// With several entries of the same name the click takes the last: the first test lists "Harbour"
// and "Market", and it is "Market" that gets deleted. Answer settles before the wait, so a load
// that starts late is still waited for.
void OpenLastEntry(Journey& game, std::string_view button, std::string_view question) {
    Press(game, "Map Entry");
    Press(game, button);
    Answer(game, question);
    Settle(game);
    game.WaitUntilLoaded();
}

TEST_F(MapList, LoadsPlaysAndDeletesTheFilesOfOneFolderAtATime) {
    // Has no map's file ending, so it must not turn up among the entries checked below.
    maker.Write("SavedCreations/notes.txt", "");
    maker.Play([&](Journey& game) {
        BuildMap(game, "");
        Save("", "..a");
        // The barrel tells the maps apart: "..a" was saved with the five entities of BuildMap,
        // both maps in "Towns/" with six.
        Place(game, "barrel", {0, -1});
        Save("Towns/", "Harbour");
        Save("Towns/", "Market");

        game.player.Press(EKey::LeftCtrl, EKey::L);
        Settle(game);
        // The last save went to "Towns/", yet the window opens on the top folder and lists just
        // the map saved there.
        EXPECT_THAT(TextsOf("Map Entry/Label"), ElementsAre("..a"));
        // Nothing has been chosen yet.
        EXPECT_FALSE(IsUsable("Edit Map"));
        OpenLastEntry(game, "Edit Map", "Load map");
        EXPECT_FALSE(UIWindow::IsAnyOpen());
        EXPECT_THAT(Entities(), SizeIs(5));
        EXPECT_THAT(Objectives::ObjectiveList(), SizeIs(HINTS.size()));
        // Loading moves the save folder along with the map. It was still "Towns/" from the last
        // save, and a later save would otherwise land beside the wrong maps.
        EXPECT_EQ(MapSerializer::SaveSubFolder(), "");

        Press(game, "File Bar/Load");
        Pick(game, "Folder List", "Towns");
        Press(game, "Map Entry");
        game.Screenshot("window-load-map");
        // Choosing an entry does not rename the open map; the name is still that of the map loaded
        // above.
        EXPECT_EQ(CurrentMapData::MapName(), "..a");
        Press(game, "Delete Map");
        Answer(game, "Delete map");
        EXPECT_THAT(TextsOf("Map Entry/Label"), ElementsAre("Harbour"));
        EXPECT_FALSE(std::filesystem::exists(maker.Path("SavedCreations/Towns/Market.arctct")));
        // The deleted entry takes the choice with it, so a second press can't delete "Harbour"
        // unasked.
        EXPECT_FALSE(IsUsable("Delete Map"));

        OpenLastEntry(game, "Play Map", "Play map");
        EXPECT_TRUE(PlaymodeChanger::IsIn(EGameState::ArchitectPlaymode));
        // Six entities, barrel included, show that "Harbour" replaced the five of "..a".
        EXPECT_THAT(Entities(), SizeIs(6));
        EXPECT_EQ(MapSerializer::SaveSubFolder(), "Towns/");
    });
}

// Settles after each button, because a press acts on whatever the one before it has opened or
// focused.
TEST_F(MapList, IsWorkedByGamepad) {
    maker.Play([&](Journey& game) {
        BuildMap(game, "");
        Save("", "First");
        Save("", "Second");
        Save("Elsewhere/", "Open");
        Press(game, "File Bar/Load");
        using enum EGamepadButton;
        for (const EGamepadButton button : {Down, South, Right, South, South}) {
            game.player.Press(button);
            Settle(game);
        }
        // The last save left the name at "Open", so "First" shows that the presses loaded a map
        // from the list.
        EXPECT_EQ(CurrentMapData::MapName(), "First");
    });
}

TEST_F(MapList, PlainPickerNamesTheChosenMap) {
    // Empty files will do, since this picker hands over a name and no map is read here.
    for (const char* file : {"SavedCreations/First.arctct", "SavedCreations/Second.arctct"}) maker.Write(file, "");
    maker.Play([](Journey& game) {
        game.Make(R"({"name": "Picker", "include": "widgets/dropdown", "LevelLoadWindow": {}, "children": [
            {"name": "Confirm", "include": "widgets/button", "Rect": {"position": [0, 100]}, "ConfirmLoadLevel": {}}]})",
                  UIAssistant::CanvasObject());
        // Taking "Second" rules out a picker that confirms "First" whatever was chosen.
        Choose(game, "Picker", "Second");
        Press(game, "Picker/Confirm");
        EXPECT_EQ(CurrentMapData::MapName(), "Second");
    });
}

// Builds a list from parts, outside the usual window. SetLoadButtonsState finds its buttons and
// dropdown by the object names given in the text, so those names must match the children below.
TEST_F(MapList, ListMadeElsewhereLendsTheChosenMapToItsButtons) {
    maker.Play([](Journey& game) {
        BuildMap(game, "");
        Save("", "Chosen");
        // Moves the name away from "Chosen", so that the check after loading can't pass on the
        // name left by Save.
        CurrentMapData::SetMapName("Other");
        game.Make(R"({"name": "Picker", "Rect": {"size": [900, 700]},
            "SetLoadButtonsState": {"_editButton": "Open", "_deleteButton": "Remove", "_playButton": "Try", "_folderDropDown": "Folders"},
            "children": [
              {"name": "Folders", "include": "widgets/dropdown", "Dropdown": {"options": ["Here", "There"]}, "Rect": {"position": [0, 250]}},
              {"include": "windows/load-map/entry", "Rect": {"anchor": "Centre", "size": [400, 72]}},
              {"name": "Open", "include": "windows/load-map/open-button",
               "with": {"term": "MAP_LIST/EDIT", "title": "MAP_LIST/TITLE", "text": "MAP_LIST/LOAD"}},
              {"name": "Try", "include": "windows/load-map/open-button", "Rect": {"position": [-266, 0]},
               "with": {"term": "UI/PLAY", "state": "ArchitectPlaymode", "title": "MAP_LIST/PLAY_TITLE", "text": "MAP_LIST/PLAY"}},
              {"name": "Remove", "include": "widgets/button", "with": {"term": "UI/DELETE"}, "Rect": {"anchor": "BottomLeft"}}]})",
                  UIAssistant::CanvasObject());
        // The entry was made by hand, with no list to fill it in, so it is linked to its map here.
        Scene::FindComponents<MapInfo>().at(0)->LinkMapInfo("Chosen", MapSerializer::GetSavedMapPath(false), "");
        Settle(game);
        // Asks afresh at each call, as the three buttons must change together.
        const auto usable = [] {
            return std::vector{IsUsable("Picker/Open"), IsUsable("Picker/Try"), IsUsable("Picker/Remove")};
        };
        EXPECT_THAT(usable(), Each(false));
        Press(game, "Picker/Map Entry");
        EXPECT_THAT(usable(), Each(true));
        Press(game, "Picker/Open");
        Answer(game, "Load map");
        game.WaitUntilLoaded();
        EXPECT_EQ(CurrentMapData::MapName(), "Chosen");
        // The picker is still on the canvas after the load. Changing the folder drops the choice,
        // which would otherwise name a map from the folder just left.
        Choose(game, "Picker/Folders", "There");
        EXPECT_THAT(usable(), Each(false));
    });
}

TEST_F(MapList, OpensAPublishedMapInPlaceOfTheOpenOneOrLeavesThatAlone) {
    maker.Play([&](Journey& game) {
        SignUp(game, "MapMaker");
        BuildMap(game, "..a");
        ASSERT_TRUE(Upload(game));
        // Opens the editor anew, so the barrel is the sole entity. One entity then means the open
        // map was left alone, and five mean the published one replaced it.
        OpenEditor(game);
        Place(game, "barrel");

        Press(game, "File Bar/Load");
        Pick(game, "Folder List", "Online maps");
        ASSERT_THAT(TextsOf("Map Entry/Label"), ElementsAre("..a"));
        MapInfo& entry = *Scene::FindComponents<MapInfo>().at(0);
        // Keeps the real id and puts one in its place that the backend does not know, so the first
        // attempt fails.
        const std::string id = std::exchange(entry.MapId, "gone");
        // Announced before the request that causes it.
        game.ExpectError(BACKEND_ERROR);
        OpenLastEntry(game, "Edit Map", "Load map");
        Answer(game, "Unknown error");
        EXPECT_THAT(Entities(), SizeIs(1));
        EXPECT_FALSE(CurrentMapData::GetIsPublished());
        EXPECT_FALSE(IsUsable("Delete Map"));

        // The same entry is used again, so the reference must still be valid: the failed load may
        // not rebuild the list.
        entry.MapId = id;
        OpenLastEntry(game, "Edit Map", "Load map");
        // The five entities of the published map have replaced the barrel rather than joined it.
        EXPECT_THAT(Entities(), SizeIs(5));
        EXPECT_EQ(CurrentMapData::Instance().GetPublishedId(), id);
    });
}

}  // namespace

}  // namespace velmora
