/*
 * Turns each request into a routine and keeps the handle of the running one, which is how
 * IsLoading knows of it. A map load runs the scene load inside itself when the scene has to
 * change, then sets the game state and has the serializer read the map. Scene loads close the
 * loading screen themselves, while for maps the serializer's event does so. The scene type and the
 * game state are noted in static fields that the routines and other code consult.
 */
#include "core/flow/LoadAssistant.h"

#include "core/flow/GameInit.h"
#include "core/flow/InternalMap.h"
#include "core/flow/LoadingScreen.h"
#include "core/flow/PlaymodeChanger.h"
#include "core/flow/SceneAssetData.h"
#include "core/util/Log.h"
#include "core/util/RoutineAssistant.h"
#include "editor/panels/catalogue/AssetPicker.h"
#include "engine/scene/Scene.h"
#include "map/files/CurrentMapData.h"
#include "map/files/MapSerializer.h"
#include "map/shifts/Shift.h"
#include "play/campaign/CampaignLevelData.h"
#include "play/campaign/EraData.h"
#include "ui/windows/UIWindow.h"

namespace velmora {

void LoadAssistant::LoadSceneByType(ESceneType sceneType, bool handleLoadingScreen) {
    // SceneRoutine tells the editor from other scenes by this field, so it is set before the load
    // starts.
    _activeSceneType = sceneType;
    switch (sceneType) {
        case ESceneType::Architect:
            EraData::LeaveCampaign();
            _currentlyLoadingGameState = EGameState::Architect;
            return LoadScene(SceneAssetData::GetArchitectSceneAssetReference(), handleLoadingScreen);
        case ESceneType::Gameplay:
            _currentlyLoadingGameState = EGameState::Playmode;
            // The next load of the editor then waits for its catalogue anew.
            _isAssetPickerLoaded = false;
            Log::PostLog(ESeverity::Warning,
                         "Attempted to load a gameplay scene, this does not exist so falling back to architect scene!");
            // The scene is the editor's, but the noted type stays `Gameplay`, so SceneRoutine
            // neither clears the map data nor waits for the catalogue.
            return LoadScene(SceneAssetData::GetArchitectSceneAssetReference(), handleLoadingScreen);
        case ESceneType::MainMenu:
            _currentlyLoadingGameState = EGameState::MainMenu;
            _isAssetPickerLoaded = false;
            return LoadScene(SceneAssetData::GetMainMenuAssetReference(), handleLoadingScreen);
        case ESceneType::Invalid:
        // Nothing is started and a running load goes on, though the type has been noted above.
        case ESceneType::Empty: return;
    }
}

void LoadAssistant::LoadScene(AssetRef<Template> scene, bool handleLoadingScreen) {
    Start(SceneRoutine(std::move(scene), handleLoadingScreen));
}

void LoadAssistant::LoadWindowInMainMenu(AssetRef<Template> window, bool handleLoadingScreen) {
    RoutineAssistant::AssistRoutine(WindowInMainMenuRoutine(std::move(window), handleLoadingScreen));
}

void LoadAssistant::LoadMap(std::string path, bool changeScene, EGameState gamestate) {
    EraData::LeaveCampaign();
    // The closure owns the path, as the map is read after this call has returned.
    const auto read = [path = std::move(path)](MapSerializer& reader) { reader.DeserializeMap(path, false); };
    Start(MapRoutine(read, changeScene, gamestate));
}

void LoadAssistant::LoadMap(MapContent mapContent, bool changeScene, EGameState gamemode) {
    // Content without bytes stops the running load and starts none. The campaign is not left.
    if (!mapContent.bytes) return TryStopActiveRoutines();
    EraData::LeaveCampaign();
    // The map routine reads the map once, so the text can be handed over rather than copied.
    auto read = [bytes = std::move(*mapContent.bytes)](MapSerializer& reader) mutable {
        reader.DeserializeMap(OwnedMapBytes{std::move(bytes)});
    };
    Start(MapRoutine(std::move(read), changeScene, gamemode));
}

void LoadAssistant::LoadMap(MapContent mapContent, bool changeScene, bool playMode) {
    LoadMap(std::move(mapContent), changeScene, playMode ? EGameState::Playmode : EGameState::Architect);
}

void LoadAssistant::LoadCampaignLevel(const CampaignLevelData& campaignLevel) {
    // SceneRoutine clears the map data only for the editor. `Playmode` below makes the scene type
    // `Gameplay` first, so the name and index set here outlast the scene change. Unlike LoadMap,
    // this does not leave the campaign.
    CurrentMapData::SetMapName(campaignLevel.MapFile->MapName.Translation());
    CurrentMapData::SetCampaignMapIndex(campaignLevel.LevelIndex);
    // Captures the level's map reference rather than the level, which need not live until the map
    // is read.
    const auto read = [map = campaignLevel.MapFile](MapSerializer& reader) {
        reader.DeserializeMap(*map, ESerializationType::Map);
    };
    Start(MapRoutine(read, true, EGameState::Playmode));
}

// Looks at whichever load is active at the time, so if another request replaces the load, the wait
// goes on until that one ends too.
Routine LoadAssistant::WaitForActiveRoutine() {
    co_await Until([] { return !IsLoading(); });
}

void LoadAssistant::TryStopActiveRoutines() {
    RoutineAssistant::StopAssistedRoutine(_activeRoutine);
    // The map of an overtaken load must not close the screen of the next.
    if (const auto reader = MapSerializer::Instance()) reader->OnMapLoaded.Unsubscribe(&CloseLoadingScreenOnMapLoad);
}

void LoadAssistant::CloseLoadingScreenOnMapLoad() {
    LoadingScreen::Close();
    // Works once for each map load, which subscribes it again.
    MapSerializer::Instance()->OnMapLoaded.Unsubscribe(&CloseLoadingScreenOnMapLoad);
}

void LoadAssistant::SetPlayMode() {
    if (const auto changer = PlaymodeChanger::Instance()) changer->SetPlaymode(EGameState::Playmode);
    MapSerializer::Instance()->OnMapLoaded.Unsubscribe(&SetPlayMode);
}

void LoadAssistant::Start(Routine load) {
    // Has to come first, because the assignment below overwrites the only handle to the old
    // routine.
    TryStopActiveRoutines();
    _activeRoutine = RoutineAssistant::AssistRoutine(std::move(load));
}

Routine LoadAssistant::SceneRoutine(AssetRef<Template> scene, bool handleLoadingScreen) {
    const bool isEditor = _activeSceneType == ESceneType::Architect;
    if (handleLoadingScreen) LoadingScreen::Open(true);
    // A load that was stopped midway never reached the unsubscribing further down, and its
    // subscription would be left over.
    AssetPicker::OnAssetPickerLoadFinished.Unsubscribe(&OnAssetPickerLoaded);
    if (isEditor) {
        AssetPicker::OnAssetPickerLoadFinished.Subscribe(&OnAssetPickerLoaded);
        Shift::RemoveShiftMode(EShiftMode::Secondary);
        CurrentMapData::Clear();
    }
    OnLoadingStartedEvent.Raise();

    // With no scene given, the loading is skipped, but both events are still raised.
    if (scene) {
        // Passing through the empty scene puts the old scene away before the new one loads.
        co_await Scene::Load(SceneAssetData::GetEmptySceneAssetReference());
        co_await Scene::Load(scene);
    }
    // The editor's other half of the bar stands for its catalogue, which goes on loading after the
    // scene.
    LoadingScreen::SetLoadingProgress(isEditor ? 0.5f : 1);
    if (isEditor && PlaymodeChanger::IsIn(EGameState::Architect)) {
        co_await Until([] { return _isAssetPickerLoaded; });
        LoadingScreen::SetLoadingProgress(1);
    }
    AssetPicker::OnAssetPickerLoadFinished.Unsubscribe(&OnAssetPickerLoaded);

    co_await EndOfFrame();
    OnLoadingFinishedEvent.Raise();
    // Gives the listeners of the event one more frame to settle before the screen uncovers the
    // scene.
    co_await EndOfFrame();
    if (handleLoadingScreen) LoadingScreen::Close();
}

Routine LoadAssistant::WindowInMainMenuRoutine(AssetRef<Template> window, bool handleLoadingScreen) {
    if (handleLoadingScreen) LoadingScreen::Open(true);
    // Awaited directly rather than passed to Start, so IsLoading does not report it. The false
    // keeps one loading screen up over both the scene and the window.
    co_await SceneRoutine(SceneAssetData::GetMainMenuAssetReference(), false);
    co_await UIWindow::OpenWindow_Enumerator(window, true, {}, true);
    if (handleLoadingScreen) LoadingScreen::Close();
}

Routine LoadAssistant::MapRoutine(MapReading readMap, bool changeScene, EGameState gamemode) {
    LoadingScreen::Open(true);
    // A map may be requested during start-up, before the databases that it needs are in use.
    co_await Until(GameInit::Initialized);
    _currentlyLoadingGameState = gamemode;
    if (changeScene) {
        // The other game states, such as a test play, leave the noted scene type as it is.
        if (gamemode == EGameState::Playmode) _activeSceneType = ESceneType::Gameplay;
        if (gamemode == EGameState::Architect) _activeSceneType = ESceneType::Architect;
        co_await SceneRoutine(SceneAssetData::GetArchitectSceneAssetReference(), false);
        // Or the new map would open under a transition out of the last one's second shift.
        Shift::RemoveShiftMode(EShiftMode::Secondary);
    }
    if (const auto changer = PlaymodeChanger::Instance()) changer->SetPlaymode(gamemode);
    // Subscribed before the reading starts, or a map that finished within that call would leave
    // the loading screen open.
    MapSerializer::Instance()->OnMapLoaded.Subscribe(&CloseLoadingScreenOnMapLoad);
    readMap(*MapSerializer::Instance());
    co_await NextFrame();
}

}  // namespace velmora
