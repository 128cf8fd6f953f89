/*
 * Plays whole journeys of shared maps, from building and uploading through browsing, liking,
 * storing and translating to playing them again. The maker's and the visitor's games have files of
 * their own and meet only through the backend, so a test publishes first and then lets the visitor
 * look. What the windows show is compared with the items in the backend and with the files left
 * after a run. An Interceptor stands in between where a call has to fail, be counted or be held
 * back.
 */
#include "core/flow/LoadingScreen.h"
#include "engine/gui/controls/ScrollBar.h"
#include "engine/gui/controls/TextField.h"
#include "engine/gui/controls/Toggle.h"
#include "engine/gui/events/GuiSelection.h"
#include "engine/gui/graphics/Image.h"
#include "engine/gui/graphics/Text.h"
#include "engine/platform/SystemClipboard.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scene.h"
#include "harness/Maps.h"
#include "map/files/CurrentMapData.h"
#include "map/files/MapSerializer.h"
#include "online/Interceptor.h"
#include "online/OnlineTest.h"
#include "online/accounts/AccountManager.h"
#include "online/browser/LevelEntries.h"
#include "online/maps/PlayFabUGC.h"
#include "online/translation/TranslationDatabase.h"
#include "play/camera/CameraController.h"

namespace velmora {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;
using testing::StartsWith;

using SharedMaps = OnlineTest;

constexpr const char* SEARCH = "/Catalog/SearchItems";

// Enter submits the text, and settling afterwards lets the new results arrive before the tiles are
// read.
void Search(Journey& game, std::string_view text) {
    Fill(game, "Filters/Search", text);
    game.player.Press(EKey::Enter);
    Settle(game);
}

// The pointer is put over the middle of the window so that the wheel turns the list. The bar
// stands at 0 at the end of the list, but another page may then be added and move it away again,
// so each turn settles before the value is read. The limit of 100 turns keeps a list that never
// ends from hanging the test.
void ScrollToEnd(Journey& game) {
    game.player.MoveTo(Vec2(Engine::Settings().windowSize) / 2.0f);
    const Ref bar = Scene::Find("Maps/Bar")->GetComponent<ScrollBar>();
    for (int turn = 0; turn < 100 && bar->Value() > 0.001f; ++turn) {
        game.player.TurnWheel(-5);
        Settle(game);
    }
}

std::string Success(std::string_view data) {
    return fmt::format(R"({{"code":200,"data":{}}})", data);
}

TEST_F(SharedMaps, AMapIsValidatedPublishedFoundAndPlayedByAnother) {
    // This name differs from that of the map built below only by the underscore in place of the
    // space. Saving or publishing "My map" must not write over it, which is checked after the run.
    maker.Write("SavedCreations/My_map.arctct", "another map");
    maker.Play([&](Journey& game) {
        BuildMap(game, "My map");
        CameraController::Instance()->SetPosition(Vec2(-1.7f, 0.9f));
        Press(game, "Publish");
        SignUp(game, "MapMaker");
        Answer(game, Term("VALIDATION/TITLE").Translation());
        FindEverything(game);
        const Vec2i start = Vec2(CameraController::MainCamera()->Position());
        Answer(game, Term("VALIDATION/UPLOAD_TITLE").Translation());
        Answer(game, Term("VALIDATION/COMPLETE_TITLE").Translation());

        const CatalogItem item = FetchItem(game, CurrentMapData::Instance().GetPublishedId());
        EXPECT_EQ(item.DisplayProperties.Objectives, 3);
        EXPECT_EQ(item.DisplayProperties.Objects, 5);
        // Both sides are cut to whole numbers toward zero, so -1.7 and -1.2 would count as the
        // same start. The visitor's camera is compared more closely below.
        EXPECT_EQ(Vec2i(item.DisplayProperties.StartPositionX, item.DisplayProperties.StartPositionY), start);
    });
    ASSERT_THAT(PublishedIds(), SizeIs(1));
    EXPECT_THAT(maker.Read("SavedCreations/My map.arctct"), HasSubstr(PublishedIds().at(0)));
    EXPECT_EQ(maker.Read("SavedCreations/My_map.arctct"), "another map");

    visitor.Play([&](Journey& game) {
        OpenBrowser(game);
        Pick(game, "Search Type", "By maker");
        // Put between the quotes of a filter, this would read as 'Nobody' or Id ne '', which holds
        // for every map that has an id. Taken as a plain name it matches no maker, so the list has
        // to be empty.
        Search(game, "Nobody' or Id ne '");
        EXPECT_THAT(TextsOf("Map Name"), IsEmpty());
        Search(game, "MapMaker");
        EXPECT_EQ(TextOf("Map Name"), "My map");
        EXPECT_EQ(TextOf("Creator Name"), "MapMaker");
        const auto preview = Scene::Find("Online Tiles/Preview")->GetComponent<Image>();
        EXPECT_THAT(preview->CurrentSprite()->Key(), IsEmpty()) << "It still shows the default picture";
        EXPECT_EQ(glm::round(preview->NativeSize()), Vec2(350, 197));

        PlayTile(game, "My map");
        EXPECT_EQ(CurrentHints(), HINTS);
        const MapProperties& properties = PlayFabUGC::Instance()->GetActiveMap()->DisplayProperties;
        EXPECT_NEAR(CameraController::MainCamera()->Position().x, properties.StartPositionX, 0.01f);
        FindEverything(game);
        EXPECT_TRUE(IsShown("Online Map Complete"));
        // Only one map is published, so there is none to go on to.
        EXPECT_FALSE(IsShown("Next Map"));
    });
}

TEST_F(SharedMaps, AreBrowsedAndPlayedWithAGamepad) {
    PublishMaps(2);
    visitor.Play([](Journey& game) {
        OpenBrowser(game);
        const auto press = [&](EGamepadButton button) {
            game.player.Press(button);
            Settle(game);
        };
        // Goes down until a Play button is selected, in at most four steps. Nothing may be
        // selected at first, so Current is checked before its name is read.
        for (int step = 0; step < 4 && !(GuiSelection::Current() && GuiSelection::Current()->Name() == "Play");
             ++step) {
            press(EGamepadButton::Down);
        }
        press(EGamepadButton::South);
        // The first press may leave the browser open, and then a second one is needed to start the
        // map. Which of the two maps it is does not matter below.
        if (IsShown("Online Maps Window")) press(EGamepadButton::South);
        game.WaitUntilLoaded();
        EXPECT_THAT(CurrentMapData::MapName(), StartsWith("Map "));
    });
}

TEST_F(SharedMaps, AnUpdateReplacesOnlyTheFileAndAFailedUploadSaysSo) {
    maker.Play([](Journey& game) {
        SignUp(game, "MapMaker");
        BuildMap(game, "First");
        ASSERT_TRUE(Upload(game));
        const std::string id = CurrentMapData::Instance().GetPublishedId();

        // The new name must not reach the published item, whose title stays "First", while the
        // file behind it has to match the map as it is now.
        CurrentMapData::SetMapName("Second");
        ASSERT_TRUE(Upload(game, true));
        const CatalogItem item = FetchItem(game, id);
        EXPECT_EQ(item.Title, "First");
        EXPECT_EQ(Finish(game, PlayFabUGC::Instance()->DownloadMapFromURL(item.Contents.at(0).Url)),
                  MapSerializer::MapText());

        // Made only after the two uploads above, which have to reach the real backend unrecorded.
        // The calls it records add up over both failed uploads below.
        Interceptor backend;
        constexpr auto URL = R"({"Id":"1","Url":"file:///etc/hostname","FileName":"../device-id"})";
        // The same target is given twice, for the map and for the thumbnail. It is no web address,
        // so the upload has to fail before a draft is made. URL goes in as an argument, so its
        // braces stay single while those of the format are doubled.
        backend.Script("/Catalog/CreateUploadUrls", Success(fmt::format(R"({{"UploadUrls":[{0},{0}]}})", URL)));
        EXPECT_FALSE(Upload(game));
        Settle(game);
        Answer(game, "Unknown error");
        EXPECT_FALSE(LoadingScreen::IsOpen());
        EXPECT_THAT(backend.Calls("/Catalog/CreateDraftItem"), IsEmpty());

        // The thumbnail is still put after the map was refused, and the upload fails only then.
        const std::string thumbnail = fmt::format(R"({{"Id":"2","Url":"{}/thumbnail","FileName":"First.jpg"}})",
                                                  std::getenv("VELMORA_BACKEND_URL"));
        backend.Script("/Catalog/CreateUploadUrls",
                       Success(fmt::format(R"({{"UploadUrls":[{},{}]}})", URL, thumbnail)));
        EXPECT_FALSE(Upload(game));
        Settle(game);
        Answer(game, "Unknown error");
        EXPECT_THAT(backend.Calls("/thumbnail"), SizeIs(1));
        EXPECT_THAT(backend.Calls("/Catalog/CreateDraftItem"), IsEmpty());
    });
}

TEST_F(SharedMaps, AGamepadWalksDownTheTilesAndLeavesTheBrowser) {
    PublishMaps(4);
    visitor.Play([](Journey& game) {
        // Does not settle between the presses, only waits 0.6 seconds after the last, and returns
        // what is selected then.
        const auto walk = [&](EGamepadButton button, int presses) {
            for (int press = 0; press < presses; ++press) game.player.Press(button);
            game.StepSeconds(0.6f);
            return GuiSelection::Current();
        };
        OpenBrowserByDate(game);
        const SceneObject* const tiles = Scene::Find("Online Tiles");
        EXPECT_EQ(walk(EGamepadButton::West, 1)->Name(), "Display");
        EXPECT_EQ(walk(EGamepadButton::Down, 1), tiles->Child(0)->Find("Play"));
        // One press down led from the filters to the first tile, and three more lead to the
        // fourth, at index 3. That is why four maps are published.
        EXPECT_EQ(walk(EGamepadButton::Down, 3), tiles->Child(3)->Find("Play"));
        game.Screenshot("gamepad-online-maps");
        // Two presses are enough from the fourth tile, so the way up does not stop at each tile as
        // the way down does.
        EXPECT_EQ(walk(EGamepadButton::Up, 2)->Name(), "Display");
        walk(EGamepadButton::East, 1);
        EXPECT_EQ(Scene::Find("Online Tiles"), nullptr);
    });
}

TEST_F(SharedMaps, ALikeGoesToTheMapThatWasPlayedAndCountsOnce) {
    PublishMaps(3);
    // The ids are in the order of publishing, so ids[0] belongs to Map 1 and ids[1] to Map 2.
    const std::vector<std::string> ids = PublishedIds();
    visitor.Play([&](Journey& game) {
        Tracked listener;
        int likes = 0;
        AccountManager::OnMapLiked.Subscribe(&listener, [&] { ++likes; });

        OpenBrowserByDate(game);
        PlayTile(game, "Map 1");
        FindEverything(game);
        EXPECT_EQ(TextOf("Maker Name"), "MapMaker");
        Press(game, "Like");
        game.Screenshot("window-online-map-complete");
        Press(game, "Next Map");
        FindEverything(game);
        EXPECT_EQ(CurrentMapData::MapName(), "Map 2");
        // Map 2 is open by now, yet the like given before must be counted for Map 1 and not for
        // the map that followed it.
        EXPECT_EQ(FetchItem(game, ids[0]).Rating.Count5Star, 1);
        EXPECT_EQ(FetchItem(game, ids[1]).Rating.Count5Star, 0);

        Press(game, "Favourite");
        Press(game, "Ways On/Main Menu");
        game.WaitUntilLoaded();
        Settle(game);
        // Map 2 was left through the menu button without a like, so the 1 which that button gives
        // is its only rating and thus its average. A like would show in Count5Star instead.
        EXPECT_EQ(FetchItem(game, ids[1]).Rating.Average, 1);
        // The three maps are split by what was done so far: 1 and 2 were played, 2 was made a
        // favourite and 3 was left alone. The map goes through its keys by alphabet, so Favourites
        // is picked first; no view depends on the one before.
        for (const auto& [view, titles] : std::map<std::string, std::vector<std::string>>{
                 {"Unplayed", {"Map 3"}}, {"Favourites", {"Map 2"}}, {"Played", {"Map 1", "Map 2"}}}) {
            Pick(game, "Display", view);
            EXPECT_EQ(TextsOf("Map Name"), titles) << view;
        }

        // The menu button rates 1 first, which must not overtake the like.
        Pick(game, "Display", "All maps");
        PlayTile(game, "Map 1");
        FindEverything(game);
        Press(game, "Ways On/Main Menu");
        game.WaitUntilLoaded();
        Settle(game);
        EXPECT_EQ(FetchItem(game, ids[0]).Rating.Count5Star, 1);
        // Playing Map 1 again raised no second event, and its count in the backend is still 1 as
        // well.
        EXPECT_EQ(likes, 1);
    });
    EXPECT_EQ(visitor.Read("Saves/liked_maps"), ids[0] + ";");
    // Each id is followed by a semicolon. Map 1 was played twice but is listed once.
    EXPECT_EQ(visitor.Read("Saves/played_maps"), ids[0] + ";" + ids[1] + ";");

    // The maker sees the visitor's like on the account. On a map of one's own Like and Follow are
    // hidden, while Favourite stays.
    maker.Play([](Journey& game) {
        EXPECT_EQ(TextOf("Account Likes"), "1");
        OpenBrowser(game);
        PlayTile(game, "Map 1");
        FindEverything(game);
        EXPECT_TRUE(IsShown("Favourite"));
        EXPECT_FALSE(IsShown("Like"));
        EXPECT_FALSE(IsShown("Follow"));
    });
}

TEST_F(SharedMaps, ATilesStarKeepsAFavouriteOnceAndItsIdIsCopied) {
    PublishMaps(2);
    const std::vector<std::string> ids = PublishedIds();
    const auto star = [](const std::string& title) {
        for (const LevelEntry* tile : Scene::FindComponents<LevelEntry>()) {
            if (tile->Object().Find("Map Name")->GetComponent<Text>()->Value() == title) {
                return tile->Object().Find("Favourite")->GetComponent<Toggle>()->IsOn();
            }
        }
        // Throws rather than returning false, so that a missing tile is not taken for one whose
        // star is off.
        throw std::runtime_error(fmt::format("No tile shows \"{}\"", title));
    };
    visitor.Play([&](Journey& game) {
        OpenBrowserByDate(game);
        PressOnTile(game, "Map 1", "Favourite");
        PressOnTile(game, "Map 2", "Copy");
        EXPECT_EQ(SystemClipboardText(), ids[1]);

        // Closing and opening the browser again makes the star come from what was kept, not from
        // the toggle that was just pressed.
        Press(game, "Online Maps Window/Close");
        OpenBrowserByDate(game);
        EXPECT_TRUE(star("Map 1"));
        EXPECT_FALSE(star("Map 2"));
        Pick(game, "Display", "Favourites");
        EXPECT_THAT(TextsOf("Map Name"), ElementsAre("Map 1"));
        EXPECT_TRUE(star("Map 1"));
    });
    EXPECT_EQ(visitor.Read("Saves/favourite_maps"), ids[0] + ";");

    // A new run has to read the favourite from its file. Pressing the star again then takes it
    // off, and the file is left empty.
    visitor.Play([&](Journey& game) {
        OpenBrowserByDate(game);
        PressOnTile(game, "Map 1", "Favourite");
        EXPECT_FALSE(star("Map 1"));
    });
    EXPECT_EQ(visitor.Read("Saves/favourite_maps"), "");
}

TEST_F(SharedMaps, LongListsArePagedWithoutLosingTheSelection) {
    PublishMaps(45);
    const std::vector<std::string> ids = PublishedIds();
    // The list begins with an empty entry, an id that no map has and one more empty entry. The ids
    // of Map 1 to Map 24 follow.
    std::string played = ";gone;;";
    for (int index = 0; index < 24; ++index) played += ids[index] + ";";
    visitor.Write("Saves/played_maps", played);

    visitor.Play([&](Journey& game) {
        OpenBrowser(game);
        Pick(game, "Order", "Date");
        Pick(game, "Display", "Played");
        // Pages hold 20 ids and the empty entries do not count. The first page is "gone" and Map 1
        // to 19, which gives 19 tiles; the second brings Map 20 to 24, which makes 24.
        EXPECT_THAT(TextsOf("Map Name"), SizeIs(19));
        ScrollToEnd(game);
        EXPECT_THAT(TextsOf("Map Name"), SizeIs(24));
        // The brackets must not upset the search. The 2 matches only at the start of a number, so
        // Map 20 is found but Map 12 is not.
        Search(game, "(Map) 2");
        EXPECT_THAT(TextsOf("Map Name"), ElementsAre("Map 2", "Map 20", "Map 21", "Map 22", "Map 23", "Map 24"));
        Search(game, "");
        Pick(game, "Display", "All maps");

        // Made here so that only the searches from now on are counted.
        Interceptor backend;
        Press(game, "Direction");
        PressOnTile(game, "Map 5", "Play");
        game.Screenshot("window-online-maps");
        ScrollToEnd(game);
        std::vector<std::string> all;
        for (int number = 1; number <= 45; ++number) all.push_back(fmt::format("Map {}", number));
        EXPECT_EQ(TextsOf("Map Name"), all);
        // 45 maps in pages of 20 take three searches, of 20, 20 and 5 maps. More would mean that a
        // page was asked for twice.
        EXPECT_THAT(backend.Calls(SEARCH), SizeIs(3));

        // Oldest first, a whole page is played already, so the search has to read on.
        const MapQuery oldest{.Count = 20, .OrderBy = "creationDate asc"};
        const MapPage unplayed =
            Finish(game, PlayFabUGC::SearchMapExclude(AccountManager::GetPlayedMapIdsUnsafe(), oldest));
        // The first page, Map 1 to 20, leaves nothing. The second, Map 21 to 40, leaves 16, which
        // is fewer than the 20 asked for, so a third is read and adds 5. The last page is kept
        // whole, so the result may be larger than Count.
        EXPECT_THAT(unplayed.Maps, SizeIs(21));

        // Map 5 was selected before the later pages were added and must still be the selected one.
        Press(game, "Play Selected");
        game.WaitUntilLoaded();
        EXPECT_EQ(CurrentMapData::MapName(), "Map 5");
    });
    // The empty entries are dropped when the list is saved, but an id without a map is kept.
    EXPECT_THAT(visitor.Read("Saves/played_maps"), StartsWith("gone;"));
}

TEST_F(SharedMaps, AnAnswerToAnEarlierQueryIsDropped) {
    PublishMaps(2);
    visitor.Play([](Journey& game) {
        OpenBrowser(game);
        // The second query follows the first after 0 to 7 steps, so that the first answer may come
        // before, with or after it. "Map" alone would show both maps, so a late answer to it would
        // be seen. The event is raised directly because typing would take steps of its own.
        for (int delay = 0; delay < 8; ++delay) {
            const Ref<TextField> bar = Scene::Find("Filters/Search")->GetComponent<TextField>();
            bar->OnSubmitted.Raise("Map");
            game.Step(delay);
            bar->OnSubmitted.Raise("Map 2");
            Settle(game);
            EXPECT_THAT(TextsOf("Map Name"), ElementsAre("Map 2")) << delay;
        }
    });
}

TEST_F(SharedMaps, AStoredMapIsPlayedAndDeletedWithoutTheBackend) {
    PublishMaps(2);
    const std::string id = PublishedIds().at(0);
    const std::string folder = "DownloadedMaps/" + id + "/";
    visitor.Play([](Journey& game) {
        OpenBrowser(game);
        PressOnTile(game, "Map 1", "Store");
        PlayTile(game, "Map 2");
        // Map 1 is the only stored map, so the empty query finds it at index 0. Map 2 is played
        // from the backend just before, so that there is an earlier map which a like could wrongly
        // go to.
        PlayFabUGC::Instance()->PlayStoredMap(Finish(game, PlayFabUGC::SearchDownloadedMap({})).Maps.at(0).Id);
        FindEverything(game);
        EXPECT_FALSE(IsShown("Like")) << "It would rate the map that was played before";
    });
    EXPECT_EQ(visitor.Read(folder + id + ".txt"), "MapMaker\nMap 1\n3");

    // From here on the tile, its maker's name and the map itself can come only from the visitor's
    // own files.
    server.Stop();
    visitor.Launch([&](Journey& game) {
        game.ExpectError("error ConnectionError");
        game.WaitUntilLoaded();
        Settle(game);
        Answer(game, "Unknown error");
        OpenBrowser(game);
        Answer(game, "Unknown error");
        EXPECT_EQ(TextOf("Map Name"), "Map 1");
        EXPECT_EQ(TextOf("Creator Name"), "MapMaker");
        game.Screenshot("window-online-maps-offline");

        PlayTile(game, "Map 1");
        FindEverything(game);
        EXPECT_FALSE(IsShown("Like"));
        game.Screenshot("window-online-map-complete-offline");
        Press(game, "Ways On/Main Menu");
        game.WaitUntilLoaded();
        Settle(game);
        Answer(game, "Unknown error");
        // On a map that is stored already the same button deletes it, and its folder has to go
        // too.
        PressOnTile(game, "Map 1", "Store");
    });
    EXPECT_FALSE(std::filesystem::exists(visitor.Path(folder)));
}

TEST_F(SharedMaps, AFailedDownloadLeavesItsButtonUsableAndAReportIsSent) {
    PublishMaps(1);
    const std::string id = PublishedIds().at(0);
    visitor.Play([&](Journey& game) {
        Interceptor backend;
        OpenBrowser(game);
        game.ExpectError(BACKEND_ERROR);
        backend.Refuse("/Catalog/GetItem", 1047);
        PressOnTile(game, "Map 1", "Store");
        Answer(game, "Unknown error");
        // The backend answers again, so the next failure can come only from the file that blocks
        // the folder.
        backend.Restore("/Catalog/GetItem");

        visitor.Write("DownloadedMaps", "a file where the folder belongs");
        PressOnTile(game, "Map 1", "Store");
        Answer(game, "Unknown error");
        // A download that could not be written must not be listed as stored, or the next press
        // would delete instead of downloading.
        EXPECT_FALSE(PlayFabUGC::Instance()->PartOfMapDownloads(id));
        std::filesystem::remove(visitor.Path("DownloadedMaps"));

        PressOnTile(game, "Map 1", "Store");
        EXPECT_TRUE(PlayFabUGC::Instance()->PartOfMapDownloads(id));

        // A stored map whose folder has gone behind the game's back is taken off the list when it is deleted.
        std::filesystem::remove_all(visitor.Path("DownloadedMaps/" + id));
        PressOnTile(game, "Map 1", "Store");
        EXPECT_FALSE(PlayFabUGC::Instance()->PartOfMapDownloads(id));
        // Once the map is off the list, the next press downloads it again.
        PressOnTile(game, "Map 1", "Store");
        EXPECT_TRUE(PlayFabUGC::Instance()->PartOfMapDownloads(id));

        PressOnTile(game, "Map 1", "Report");
        Answer(game, "Report this map?");
        EXPECT_THAT(backend.Calls("/Catalog/ReportItem"), ElementsAre(HasSubstr(id)));
    });
}

TEST_F(SharedMaps, HostileItemsAreShownAsPlainTextAndReachNoPath) {
    PublishMaps(1);
    visitor.Write("Keep/file", "kept");
    visitor.Play([&](Journey& game) {
        // Fetched before GetItem is scripted below, so that the scripted item leads to a real map
        // file and a download could fail only for the sake of its id.
        const std::string url = FetchItem(game, PublishedIds().at(0)).Contents.at(0).Url;
        Interceptor backend;
        // The first item has an id that leads out of its folder, and markup and a term's name in
        // its title. The second differs in having 18 objectives, one more than the first. The
        // third has the wrong type in nearly every field.
        backend.Script(SEARCH, Success(R"({"Items":[
            {"Id":"../Keep","Title":{"NEUTRAL":"<b>UI/OK</b> shit"},"DisplayProperties":{"Objectives":17}},
            {"Id":"crowded","Title":{"NEUTRAL":"Crowded"},"DisplayProperties":{"Objectives":18}},
            {"Id":7,"Title":[],"Images":[3],"Rating":{"Count5Star":1e99},"DisplayProperties":"none"}]})"));
        backend.Script("/Catalog/GetItem", Success(fmt::format(R"({{"Item":{{"Contents":[{{"Url":"{}"}}]}}}})", url)));
        game.ExpectError(BACKEND_ERROR);
        OpenBrowser(game);
        Answer(game, "Something is missing");
        // The item with 17 objectives is shown and the one with 18 is left out. The third is shown
        // with an empty title instead of spoiling the list. The numbers 1 and 3 match the places
        // of the two in the answer.
        EXPECT_THAT(TextsOf("Map Name"), ElementsAre("<b>UI/OK</b> ****", ""));
        EXPECT_THAT(TextsOf("Number/Value"), ElementsAre("1", "3"));

        PressOnTile(game, "<b>UI/OK</b> ****", "Store");
        Answer(game, "Unknown error");
        // With this id a plain joining of paths would lead from the folder of stored maps to Keep,
        // whose file has to survive.
        PlayFabUGC::Instance()->DeleteStoredMap("../Keep");
    });
    EXPECT_EQ(visitor.Read("Keep/file"), "kept");
    EXPECT_THAT(visitor.Files(), Not(Contains(HasSubstr(".arctct"))));
}

TEST_F(SharedMaps, ATranslationIsMadeOnceAndThenServedToOthers) {
    PublishMaps(1);
    const std::string id = PublishedIds().at(0);
    // The first Settle is for the download and the last for the translation, which may arrive when
    // the map is already open.
    const auto playAgain = [&](Journey& game) {
        PlayFabUGC::DownloadMap(id, true);
        Settle(game);
        game.WaitUntilLoaded();
        Settle(game);
    };
    // The name comes from the first translated text and the hints from the other three, in order.
    // The braces in the name have to come through as they are.
    const auto expectTranslated = [] {
        EXPECT_EQ(CurrentMapData::MapName(), "Mapa {1}");
        EXPECT_THAT(CurrentHints(), ElementsAre("Who?", "¿Quién?", "Who?"));
    };

    // The text of the record below is split after \x01 because the escape would otherwise take in
    // the digit 1 that follows.
    visitor.Play([&](Journey& game) {
        // A record of the older form counts as none.
        ASSERT_TRUE(Finish(game, TranslationDatabase::UploadTranslation(id, "-EN",
                                                                        "Old\x01"
                                                                        "1>First"))
                        .success);
        playAgain(game);
        EXPECT_EQ(CurrentMapData::MapName(), "Map 1");
        EXPECT_EQ(CurrentHints(), HINTS);

        Interceptor translator("VELMORA_TRANSLATOR_URL");
        // Four texts are sent, the name and three hints. An answer with two cannot be matched to
        // them, so the map keeps its own hints.
        translator.Script("/translate", R"({"translatedText":["Too","few"]})");
        playAgain(game);
        EXPECT_EQ(CurrentHints(), HINTS);

        translator.Script("/translate", R"({"translatedText":["Mapa {1}","Who?","¿Quién?","Who?"]})");
        {
            // An answer that comes when another map is open changes nothing.
            const std::string original = MapSerializer::MapText();
            // The translator's handler waits for this lock, so its answer is held back until the
            // block ends. Script and Calls take the same lock and would hang here. The second of
            // waiting gives the request time to go out before the other map is loaded.
            const auto silence = translator.Hold();
            PlayFabUGC::DownloadMap(id, true);
            game.StepUntil(LoadingScreen::IsOpen);
            game.WaitUntilLoaded();
            game.StepSeconds(1);
            LoadMapText(game, original);
        }
        Settle(game);
        EXPECT_EQ(CurrentMapData::MapName(), "Map 1");

        playAgain(game);
        expectTranslated();
        // Earlier attempts were recorded too, so the last call is looked at. It shows the name
        // first and then every hint, with the repeated one sent twice.
        EXPECT_THAT(translator.Calls("/translate").back(), HasSubstr(R"("q":["Map 1","Quack","Who?","Quack"])"));
    });
    // The scripted translator ended with the visitor's run, so the maker can get these texts only
    // from the translation that was kept in the backend.
    maker.Play([&](Journey& game) {
        playAgain(game);
        expectTranslated();
    });
}

}  // namespace
}  // namespace velmora
