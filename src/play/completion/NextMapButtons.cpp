/*
 * Takes the player from a finished map to the era's next one, by opening an end window or by
 * loading the level in place. Both ways ask CampaignDatabase for the level after the current
 * campaign index, so that index must be up to date before a map is read. The load runs as a
 * routine whose handle is shared by all such buttons.
 */
#include "play/completion/NextMapButtons.h"

#include "core/flow/LoadingScreen.h"
#include "core/flow/PlaymodeChanger.h"
#include "core/util/Log.h"
#include "core/util/RoutineAssistant.h"
#include "core/util/SceneObjectExtension.h"
#include "map/files/CurrentMapData.h"
#include "map/files/MapSerializer.h"
#include "play/campaign/CampaignDatabase.h"
#include "play/campaign/EraData.h"
#include "play/objectives/Objectives.h"
#include "play/promotion/InterstitialCreator.h"
#include "ui/windows/UIWindow.h"

namespace velmora {

void LoadNextMapInEra::Describe(Fields<LoadNextMapInEra>& fields) {
    fields.Add("_useMapLoadOnInitialize", &LoadNextMapInEra::_useMapLoadOnInitialize)
        .Add("_interstitialCreator", &LoadNextMapInEra::_interstitialCreator);
}

void LoadNextMapInEra::OnCreate() {
    if (_useMapLoadOnInitialize) MapSerializer::Instance()->OnMapLoaded.Subscribe(this, &LoadNextMapInEra::OnMapLoaded);
}

void LoadNextMapInEra::OnMapLoaded() const {
    LoadingScreen::Close();
    // The index already belongs to the map just read, so this looks one beyond it and hides the
    // button on the era's last level.
    if (!CampaignDatabase::NextLevel()) SceneObjectExtension::Disable(&Object());
}

void LoadNextMapInEra::OnPressed() {
    const AssetRef<CampaignLevelData> next = CampaignDatabase::NextLevel();
    // A second press must not skip a level.
    if (!next || _load || MapSerializer::IsReading()) return;
    _load = RoutineAssistant::AssistRoutine(LoadInPlace(next, _interstitialCreator));
}

// Static, with both arguments by value, so it needs nothing of the button once it has been
// suspended.
Routine LoadNextMapInEra::LoadInPlace(AssetRef<CampaignLevelData> level, Ref<InterstitialCreator> promotion) {
    co_await InterstitialCreator::ShowIfDue(promotion);
    // The player may have left play mode during the wait; stopping here leaves the map name and
    // indices untouched.
    if (!PlaymodeChanger::IsIn(EGameState::Playmode)) co_return;

    CurrentMapData::SetMapName(level->MapFile->MapName.Translation());
    // Set before the read, because OnMapLoaded relies on it: going from level 2 to 3, it must then
    // look for 4.
    CurrentMapData::SetCampaignMapIndex(level->LevelIndex);
    EraData::CurrentEraData()->SetActiveMapIndex(level->LevelIndex);
    LoadingScreen::Open(true);
    MapSerializer::Instance()->DeserializeMap(*level->MapFile, ESerializationType::Map);
}

void LoadNextLevelButton::Describe(Fields<LoadNextLevelButton>& fields) {
    fields.Add("_mapCompletedWindow", &LoadNextLevelButton::_mapCompletedWindow)
        .Add("_eraCompletedWindow", &LoadNextLevelButton::_eraCompletedWindow);
}

void LoadNextLevelButton::OnCreate() {
    // Goes on to subscribe even without a next level, since the last find there opens the era's
    // window.
    if (!CampaignDatabase::NextLevel()) SceneObjectExtension::Disable(&Object());
    if (!CampaignDatabase::CurrentEra()) return Log::PostLog(ESeverity::Warning, "Campaign eraData is null ");
    if (Shift::Mode() != EShiftMode::Primary) Shift::ShiftTo(EShiftMode::Primary, 0, 0);
    Objectives::Instance().OnFinalObjectiveFound.Subscribe(this, &LoadNextLevelButton::OpenEndWindow);
}

void LoadNextLevelButton::OpenEndWindow() const {
    UIWindow::Open(CampaignDatabase::NextLevel() ? _mapCompletedWindow : _eraCompletedWindow);
}

}  // namespace velmora
