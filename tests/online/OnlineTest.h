#pragma once

#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "harness/Screen.h"
#include "harness/Waiting.h"
#include "online/backend/CatalogItem.h"
#include "support/LocalServer.h"

namespace velmora {

/// A real backend, and the machines of two players who use it.
class OnlineTest : public testing::Test {
protected:
    OnlineTest();

    /// The maker registers as "MapMaker" and publishes "Map 1", "Map 2" and so on, in that order.
    void PublishMaps(int count);
    /// The ids of those maps.
    std::vector<std::string> PublishedIds() const;

    TemporaryFolder serverData;
    LocalServer server{serverData.Path()};
    Installation maker;
    Installation visitor;
};

inline constexpr const char* PASSWORD = "open sesame";
inline constexpr const char* BACKEND_ERROR = "Caught a playfab error";
/// Of the maps that `BuildMap` makes.
inline const std::vector<std::string> HINTS = {"Quack", "Who?", "Quack"};

/// Steps until nothing has been asked of the network for a while, and no progress bar shows.
void Settle(Journey& game);
/// Clicks, and lets whatever follows settle.
void Press(Journey& game, std::string_view path);
/// Chooses, and lets whatever follows settle.
void Pick(Journey& game, std::string_view dropdown, std::string_view option);
/// Checks that exactly one pop-up shows and has that title, and presses its first button.
void Answer(Journey& game, std::string_view title);

// From the main menu.
void SignUp(Journey& game, const std::string& name);
void LogIn(Journey& game, const std::string& name, const std::string& password = PASSWORD);
void OpenBrowser(Journey& game);
/// The same, with the oldest map first.
void OpenBrowserByDate(Journey& game);
/// Presses a button of the tile that shows that title.
void PressOnTile(Journey& game, std::string_view title, std::string_view button);
/// Selects and plays the map, and waits until it has loaded.
void PlayTile(Journey& game, std::string_view title);

/// Enters the editor and makes a small map with an objective for each of the `HINTS`.
void BuildMap(Journey& game, std::string name);
/// Saves and uploads the open map, without the validation play.
bool Upload(Journey& game, bool update = false);
/// Clicks every objective of the open map, and waits for what follows the last.
void FindEverything(Journey& game);
std::vector<std::string> CurrentHints();
CatalogItem FetchItem(Journey& game, const std::string& id);
CatalogItem ItemWithId(std::string id);

}  // namespace velmora
