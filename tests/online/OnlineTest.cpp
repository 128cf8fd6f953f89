/*
 * Lets online tests act as players do: sign up, build and upload maps, browse and play them,
 * against one local server shared by two installations. Most steps end in Settle, which runs the
 * game until the network and the progress bar have been quiet for a while, so the next click meets
 * a finished screen. Helpers throw where a test can't go on, such as a missing tile, and record a
 * failure where it can.
 */
#include "online/OnlineTest.h"

#include "engine/gui/graphics/Text.h"
#include "engine/net/Http.h"
#include "engine/scene/Scene.h"
#include "harness/Maps.h"
#include "map/entities/Entity.h"
#include "map/entities/ObjectiveSub.h"
#include "map/files/CurrentMapData.h"
#include "map/files/MapSerializer.h"
#include "map/shifts/Shift.h"
#include "online/accounts/AccountManager.h"
#include "online/browser/LevelEntries.h"
#include "online/maps/PlayFabUGC.h"
#include "play/objectives/Objectives.h"
#include "ui/popups/ProgressBarPopUp.h"
#include "ui/popups/UIPopUp.h"

namespace velmora {
namespace {

// The progress pop-up may not exist, and one that exists but is inactive does not count as busy.
bool IsBusy() {
    const auto progress = ProgressBarPopUp::Instance();
    return Http::HasPending() || (progress && progress->Object().IsActive());
}

// The order matters: the scene loads first, then its requests finish, and last the shift between
// views ends. A click during a shift could miss what it aims at.
void AwaitMap(Journey& game) {
    game.WaitUntilLoaded();
    Settle(game);
    game.StepUntil([] { return !Shift::IsShifting(); });
}

}  // namespace

// Both machines talk to the same server, so the visitor can find what the maker publishes. The
// folder and server are declared before the machines, so they are ready here and outlive them.
OnlineTest::OnlineTest() {
    maker.Use(server);
    visitor.Use(server);
}

// One map is built and uploaded again under each new name; with a count of 2 that gives "Map 1"
// and "Map 2". The first failed upload ends the script.
void OnlineTest::PublishMaps(int count) {
    maker.Play([&](Journey& game) {
        SignUp(game, "MapMaker");
        BuildMap(game, "Map");
        for (int number = 1; number <= count; ++number) {
            CurrentMapData::SetMapName(fmt::format("Map {}", number));
            ASSERT_TRUE(Upload(game));
        }
    });
}

// Reads the ids from the maker's own save, where ';' parts them: "a;b" and "a;b;" both give two.
// Finding none throws, so a caller can take the first without checking.
std::vector<std::string> OnlineTest::PublishedIds() const {
    std::istringstream list(maker.Read("Saves/published_maps"));
    std::vector<std::string> ids;
    for (std::string id; std::getline(list, id, ';');) ids.push_back(id);
    if (ids.empty()) throw std::runtime_error("No map was published");
    return ids;
}

void Settle(Journey& game) {
    constexpr int QUIET_FRAMES = 30;
    int quiet = 0;
    // A single busy frame sets the count back to 0, so 31 idle checks in a row are needed. That
    // catches a request sent a few frames after the one before it was answered.
    game.StepUntil([&] { return (quiet = IsBusy() ? 0 : quiet + 1) > QUIET_FRAMES; }, 120);
}

void Press(Journey& game, std::string_view path) {
    game.player.Click(path);
    Settle(game);
}

void Pick(Journey& game, std::string_view dropdown, std::string_view option) {
    Choose(game, dropdown, option);
    Settle(game);
}

void Answer(Journey& game, std::string_view title) {
    const auto popUps = Scene::FindComponents<UIPopUp>();
    // With no pop-up there is nothing to press, and with two it is unclear which is meant, so both
    // cases stop the script. A wrong title is only recorded, and the button is still pressed.
    if (popUps.size() != 1) throw std::runtime_error(fmt::format("{} pop-ups for \"{}\"", popUps.size(), title));
    EXPECT_EQ(TextOf("Pop-up/Title/Label"), title);
    ClickOn(game, popUps.front()->Object().Find("Pop-up Button"));
    Settle(game);
}

void SignUp(Journey& game, const std::string& name) {
    // The window may already be open, as when publishing asks for an account, and the menu's
    // button is then not needed.
    if (!IsShown("Account Window")) Press(game, "Account/Join");
    // The address is made from the name, so players with different names get different addresses.
    Fill(game, "New Email", name + "@example.org");
    Fill(game, "New Name", name);
    Fill(game, "New Password", PASSWORD);
    Press(game, "Register");
}

void LogIn(Journey& game, const std::string& name, const std::string& password) {
    if (!IsShown("Account Window")) Press(game, "Account/Profile");
    Fill(game, "Returning/Name", name);
    Fill(game, "Returning/Password", password);
    Press(game, "Log In");
}

void OpenBrowser(Journey& game) {
    Press(game, "Online Maps");
}

void OpenBrowserByDate(Journey& game) {
    OpenBrowser(game);
    Pick(game, "Order", "Date");
    Press(game, "Direction");
}

// Compares the whole title and takes the first tile that matches, so maps that share a title can't
// be told apart here.
void PressOnTile(Journey& game, std::string_view title, std::string_view button) {
    for (const LevelEntry* tile : Scene::FindComponents<LevelEntry>()) {
        if (tile->Object().Find("Map Name")->GetComponent<Text>()->Value() != title) continue;
        ClickOn(game, tile->Object().Find(button));
        return Settle(game);
    }
    throw std::runtime_error(fmt::format("No tile shows \"{}\"", title));
}

void PlayTile(Journey& game, std::string_view title) {
    PressOnTile(game, title, "Play");
    // The first press selects the tile and the second one plays it.
    PressOnTile(game, title, "Play");
    AwaitMap(game);
}

// Makes five entities, three of them objectives; tests count on these numbers. The first and last
// hints are both "Quack", so two objectives share a description.
void BuildMap(Journey& game, std::string name) {
    OpenEditor(game);
    Place(game, "apple-tree", {-3, 0.5f});
    Place(game, "well", {2.5f, 0.5f});
    MakeObjective(Place(game, "duck", {-1.5f, -0.5f}), HINTS[0]);
    MakeObjective(Place(game, "owl", {0, 0.5f}), HINTS[1]);
    MakeObjective(Place(game, "swan", {1, -0.5f}), HINTS[2]);
    CurrentMapData::SetMapName(std::move(name));
}

bool Upload(Journey& game, bool update) {
    MapSerializer::Instance()->SerializeMap(false, false);
    // Stays empty until the callback runs, which tells a failed upload from one still under way.
    // The callback writes to this local, so the function must wait for it before returning.
    std::optional<bool> outcome;
    PlayFabUGC::UploadMap(CurrentMapData::MapName(), false, update, [&](bool succeeded) { outcome = succeeded; });
    game.StepUntil([&] { return outcome.has_value(); });
    return *outcome;
}

void FindEverything(Journey& game) {
    AwaitMap(game);
    for (const Ref<Entity>& entity : Entities()) {
        // Scenery, such as the tree and the well, has no objective and is passed over.
        if (!entity->RequireComponent<ObjectiveSub>()->LinkedObjective()) continue;
        // The point is worked out just before each click, since things may have moved since the
        // last.
        game.player.Click(ScreenPointOn(entity));
        game.StepSeconds(0.6f);
    }
    // Gives whatever follows the last find time to begin, as Settle alone might see a quiet game
    // and return too soon.
    game.StepSeconds(2);
    Settle(game);
}

// Keeps the order of the objectives and repeats equal hints.
std::vector<std::string> CurrentHints() {
    std::vector<std::string> hints;
    for (const ObjectivePtr& objective : Objectives::ObjectiveList()) hints.push_back(objective->Description);
    return hints;
}

CatalogItem ItemWithId(std::string id) {
    CatalogItem item;
    item.Id = std::move(id);
    return item;
}

CatalogItem FetchItem(Journey& game, const std::string& id) {
    return Finish(game, PlayFabUGC::Instance()->GetMapItemFromId(id)).value();
}

}  // namespace velmora
