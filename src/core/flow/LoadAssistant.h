#pragma once

#include <optional>
#include <string>

#include "core/flow/GameState.h"
#include "engine/scene/Template.h"

namespace velmora {

class CampaignLevelData;
class MapSerializer;

/// Loads scenes and maps, one at a time: a request stops the load that is running.
class LoadAssistant {
public:
    using OnLoadingEvent = Event<>;

    /// The text of a map file, as opposed to its path.
    struct MapContent {
        std::optional<std::string> bytes;
    };

    /// Both belong to scene loads only.
    static inline OnLoadingEvent OnLoadingStartedEvent;
    static inline OnLoadingEvent OnLoadingFinishedEvent;

    static ESceneType ActiveSceneType() { return _activeSceneType; }
    static EGameState CurrentlyLoadingGameState() { return _currentlyLoadingGameState; }
    static void SetCurrentlyLoadingGameState(EGameState state) { _currentlyLoadingGameState = state; }
    /// Whether a scene is loading or a map is about to be read. The reading itself goes on afterwards.
    static bool IsLoading() { return static_cast<bool>(_activeRoutine); }

    static void LoadSceneByType(ESceneType sceneType, bool handleLoadingScreen);
    static void LoadScene(AssetRef<Template> scene, bool handleLoadingScreen);
    /// Runs beside the other loads, and is not stopped by them.
    static void LoadWindowInMainMenu(AssetRef<Template> window, bool handleLoadingScreen);

    static void LoadMap(std::string path, bool changeScene, EGameState gamestate);
    static void LoadMap(MapContent mapContent, bool changeScene, EGameState gamemode);
    static void LoadMap(MapContent mapContent, bool changeScene, bool playMode);
    static void LoadCampaignLevel(const CampaignLevelData& campaignLevel);

    static Routine WaitForActiveRoutine();
    static void TryStopActiveRoutines();

    // Handlers of the catalogue's and the map reader's events.
    static void OnAssetPickerLoaded() { _isAssetPickerLoaded = true; }
    static void CloseLoadingScreenOnMapLoad();
    static void SetPlayMode();

private:
    using MapReading = std::function<void(MapSerializer&)>;

    static void Start(Routine load);
    static Routine SceneRoutine(AssetRef<Template> scene, bool handleLoadingScreen);
    static Routine WindowInMainMenuRoutine(AssetRef<Template> window, bool handleLoadingScreen);
    static Routine MapRoutine(MapReading readMap, bool changeScene, EGameState gamemode);

    static inline RoutineHandle _activeRoutine;
    static inline bool _isAssetPickerLoaded = false;
    static inline ESceneType _activeSceneType = ESceneType::MainMenu;
    static inline EGameState _currentlyLoadingGameState = EGameState::Playmode;
};

}  // namespace velmora
