#pragma once

#include "harness/Maps.h"
#include "harness/Screen.h"
#include "play/campaign/ProgressData.h"
#include "play/objectives/Objectives.h"

// What the tests of the campaign share. They keep its eras and unlock rules, but bring their own maps.

namespace velmora {

/// A map of things in two rows, whose objectives are described as "HINTS/TEST_0" and so on.
std::string TestMapText(int ordinary, bool secret = false, bool hidden = false);
/// Gives every level a test map with as many hints as the level should have. Only SciFi 0 and 1 have introductions.
void UseTestMaps();
/// Boots a new machine with the test maps.
void PlayCampaign(const Installation::Script& script);

/// Presses a control, and waits for the window or the carousel that it sets moving.
void Press(Journey& game, std::string_view path);
/// From the main menu.
void OpenLevelSelect(Journey& game, std::string_view era);
/// Loads a level without the menus, locked or not, and skips its introduction.
void StartLevel(Journey& game, EEra era, int level);
void SkipIntroduction(Journey& game);
void ReturnToMenu(Journey& game);

ObjectivePtr ObjectiveAt(int index);
Vec2 ScreenPointOn(const ObjectivePtr& objective);
/// Clicks the things of the objectives with these numbers.
void Find(Journey& game, std::initializer_list<int> objectives);
/// Clicks all that the list shows.
void FindAllListed(Journey& game);

/// The descriptions of the objectives that the play screen lists.
std::vector<std::string> Listed();
bool IsAchieved(std::string_view id);

}  // namespace velmora
