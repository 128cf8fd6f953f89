/*
 * Start-up runs as one routine: it loads each database, makes it the instance of its type, starts
 * the services and then opens the first scene. A second routine runs beside it and moves the
 * loading bar. The two share `_currentStep`, which the first advances and the second reads on each
 * frame until it is `Finished`. Quitting reads the same field to tell whether there are settings
 * to write. `_initialized` is set just before the first scene loads, and from then on map loads
 * may go ahead.
 */
#include "core/flow/GameInit.h"

#include "characters/AnimationReference.h"
#include "characters/skin/SkinTabs.h"
#include "characters/structures/StructureDatabases.h"
#include "core/assets/AssetLoadUtility.h"
#include "core/assets/AtlasDatabases.h"
#include "core/assets/InputTextDatabases.h"
#include "core/assets/MediaDatabases.h"
#include "core/audio/MusicDatabase.h"
#include "core/audio/SoundManager.h"
#include "core/flow/LoadAssistant.h"
#include "core/flow/LoadingScreen.h"
#include "core/flow/SceneAssetData.h"
#include "core/storage/PlaytimeTracker.h"
#include "core/storage/SaveData.h"
#include "core/util/Log.h"
#include "engine/gui/Gui.h"
#include "engine/gui/controls/Button.h"
#include "engine/gui/graphics/Graphic.h"
#include "engine/gui/layout/Rect.h"
#include "engine/scene/Scene.h"
#include "map/catalogue/EntityDataCollection.h"
#include "map/catalogue/EntityTags.h"
#include "map/effects/EffectDatabases.h"
#include "map/files/SavedMaps.h"
#include "map/rendering/PredefinedColours.h"
#include "map/shifts/Shift.h"
#include "online/accounts/AccountManager.h"
#include "play/achievements/AchievementDatabase.h"
#include "play/campaign/CampaignDatabase.h"
#include "play/campaign/ProgressData.h"
#include "play/objectives/Objectives.h"
#include "ui/settings/Options.h"
#include "ui/windows/UIWindow.h"

namespace velmora {
namespace {

using EStep = GameInit::EInitializationStep;

/// The game cannot run without any of what start-up loads.
template <class T>
AssetRef<T> Required(AssetRef<T> asset, std::string_view key) {
    // A missing asset ends the start-up here, with its key in the message, instead of leaving a
    // null instance for later code to trip over.
    if (!asset) throw ContentError(fmt::format("Start-up could not load \"{}\"", key));
    return asset;
}

/// Makes the asset itself the one in use.
template <class T>
Routine Use(std::string key) {
    T::SetInstance(Required(co_await Assets::Load<T>(key), key));
}

/// Makes a private copy the one in use, for what the game may add to.
template <class T>
Routine UseCopy(std::string key) {
    T::SetInstance(Required(co_await AssetLoadUtility::LoadAssetGameDependent<T>(key), key));
}

/// Whether the main menu is up and a click would reach one of its buttons, or those of a window over it.
bool IsMainMenuUsable() {
    // The start-up's own loading screen counts too, so the menu is not reported while that still
    // covers it.
    if (LoadAssistant::IsLoading() || LoadingScreen::IsOpen()) return false;
    if (LoadAssistant::ActiveSceneType() != ESceneType::MainMenu) return false;
    return std::ranges::any_of(Scene::FindComponents<Button>(), [](const Button* button) {
        const auto* rect = button->GetComponent<Rect>();
        if (!button->IsUsable() || !rect) return false;
        // The hit test at the button's centre finds what a click there would reach. A button
        // covered by another object's graphic does not count, while a hit on the button's own
        // child, such as a label, does.
        const Graphic* hit = Gui::GraphicAt(rect->ScreenBounds().Centre());
        return hit && hit->Object().IsWithin(&button->Object());
    });
}

// Then the menu has been left behind, and there is nothing more to wait for on every frame.
bool HasGoneOnFromMainMenu() {
    const ESceneType scene = LoadAssistant::ActiveSceneType();
    return scene == ESceneType::Architect || scene == ESceneType::Gameplay;
}

}  // namespace

// The keys for entity tags, entity data, skin tabs, structures and addons are not listed here, and
// keep the values that the header gives them.
void GameInit::Describe(Fields<GameInit>& fields) {
    fields.Add("_sceneData", &GameInit::_sceneData)
        .Add("_musicDatabasePath", &GameInit::_musicDatabasePath)
        .Add("_animationReferencesPath", &GameInit::_animationReferencesPath)
        .Add("_colourDatabasePath", &GameInit::_colourDatabasePath)
        .Add("_campaignDatabasePath", &GameInit::_campaignDatabasePath)
        .Add("_achievementDatabasePath", &GameInit::_achievementDatabasePath)
        .Add("_atlasDatabasePath", &GameInit::_atlasDatabasePath)
        .Add("_atlasToSpriteDatabasePath", &GameInit::_atlasToSpriteDatabasePath)
        .Add("_animatorDatabaseVLR3", &GameInit::_animatorDatabaseVLR3)
        .Add("_sfxDatabase", &GameInit::_sfxDatabase)
        .Add("_vfxDatabase", &GameInit::_vfxDatabase)
        .Add("_videoDatabase", &GameInit::_videoDatabase)
        .Add("_inputStringTextConversionDatabase", &GameInit::_inputStringTextConversionDatabase)
        .Add("_inputStringGlyphConversionDatabase", &GameInit::_inputStringGlyphConversionDatabase)
        .Add("_lightDatabase", &GameInit::_lightDatabase)
        .Add("_profileImageDatabase", &GameInit::_profileImageDatabase)
        .Add("_sceneToLoadUponCompletion", &GameInit::_sceneToLoadUponCompletion)
        .Add("_windowToLoadUponCompletion", &GameInit::_windowToLoadUponCompletion)
        .Add("_loadingProgressTerms", &GameInit::_loadingProgressTerms);
}

// LoadFirstScene reads this field after the scene has loaded, so a window set while that scene is
// loading still opens. A later call has no effect on the start-up.
void GameInit::SetWindowToLoad(AssetRef<Template> window) {
    if (!_instance) {
        return Log::PostLog(ESeverity::Warning,
                            "GameInit.SetWindowToLoad :: No start-up component is available, not setting the window");
    }
    _instance->_windowToLoadUponCompletion = std::move(window);
}

void GameInit::SetSceneToLoad(ESceneType scene) {
    if (!_instance) {
        return Log::PostLog(ESeverity::Warning,
                            "GameInit.SetSceneToLoad :: No start-up component is available, not setting the scene");
    }
    _instance->_sceneToLoad = scene;
}

void GameInit::OnCreate() {
    // A component that appears once start-up has reached the first scene is surplus, as when the
    // boot scene is entered again. It goes before it can replace `_instance`.
    if (_initialized) return Object().Destroy();
    // The first scene load replaces the boot scene while StartUp is still waiting on it, so this
    // object has to outlive that change.
    Object().KeepAcrossScenes();
    _instance = this;
}

void GameInit::OnStart() {
    if (!_initialized) StartRoutine(StartUp());
}

// The step passes `SceneData` only after both the save data and the options have been loaded,
// which is what the comparison below relies on. Moving either load behind a later step would break
// it.
void GameInit::OnQuit() {
    // Before the settings have been read, writing them would erase them.
    if (_currentStep > EStep::SceneData) {
        PlaytimeTracker::StoreBeforeQuit();
        SaveData::WriteSaveData();
    }
    AccountManager::Shutdown();
    // Set last, so whatever the writes and the account shutdown call still sees the program as
    // running.
    _isInShutdown = true;
}

Routine GameInit::StartUp() {
    Log::PostLog(ESeverity::Info, "Loading the Complete Game");
    // This routine sets `_currentStep` to `Started` itself, so it has to be launched before the
    // first real step is noted. Launched later, it would put the step back.
    StartRoutine(UpdateLoadingScreen());

    _currentStep = EStep::SceneData;
    co_await Use<SceneAssetData>(_sceneData);
    SaveData::LoadSaveData();
    Options::LoadAndApplyOptions();

    _currentStep = EStep::MusicDatabase;
    co_await UseCopy<MusicDatabase>(_musicDatabasePath);
    // The music database is already in use when Init runs. Without a sound manager the start-up
    // simply goes on.
    if (const auto sound = SoundManager::Instance()) sound->Init();

    co_await LoadAnimationDatabases();
    co_await LoadDatabases();
    co_await StartServices();
    co_await LoadFirstScene();
    // This ends the loop in UpdateLoadingScreen, which then closes the screen. ReportMainMenu
    // depends on that, as it takes no menu for usable while the screen is open.
    FinishGameInit();
    StartRoutine(ReportMainMenu());
}

Routine GameInit::ReportMainMenu() {
    co_await Until([] { return IsMainMenuUsable() || HasGoneOnFromMainMenu(); });
    // The wait also ends when the player has gone on to the editor or a map, and then nothing is
    // written.
    if (!IsMainMenuUsable()) co_return;
    // Once the frame that shows it is recorded, which reaches the screen at the start of the next step.
    co_await EndOfFrame();
    Console::Write(ESeverity::Info, MAIN_MENU_READY);
}

Routine GameInit::LoadAnimationDatabases() {
    _currentStep = EStep::AnimationReferences;
    co_await UseCopy<AnimationReference>(_animationReferencesPath);
    // Works on the copy that the line above has put in use, so the two cannot change places.
    AnimationReference::Instance()->SetDatabaseInstances();
    co_await Use<AnimatorControllerDatabase>(_animatorDatabaseVLR3);
}

// A step can cover more than its name says: the campaign loads under `VideoDatabase`, achievements
// and input texts under `PlayfabDatabase`, and entity tags, entity data and skin tabs under
// `StructureDatabase`. The step only steers the loading screen and the check at quit.
Routine GameInit::LoadDatabases() {
    _currentStep = EStep::ColourDatabase;
    co_await UseCopy<PredefinedColourDatabase>(_colourDatabasePath);

    _currentStep = EStep::FXDatabases;
    co_await Use<SFXDatabase>(_sfxDatabase);
    co_await Use<VFXDatabase>(_vfxDatabase);

    _currentStep = EStep::VideoDatabase;
    co_await Use<VideoDatabase>(_videoDatabase);
    co_await UseCopy<CampaignDatabase>(_campaignDatabasePath);

    _currentStep = EStep::PlayfabDatabase;
    co_await UseCopy<AchievementDatabase>(_achievementDatabasePath);
    co_await Use<InputStringConversionDatabase>(_inputStringTextConversionDatabase);
    co_await Use<InputGlyphConversionDatabase>(_inputStringGlyphConversionDatabase);

    _currentStep = EStep::StructureDatabase;
    co_await Use<LightDatabase>(_lightDatabase);
    co_await UseCopy<AtlasDatabase>(_atlasDatabasePath);
    co_await UseCopy<AtlasToSpriteDatabase>(_atlasToSpriteDatabasePath);
    co_await UseCopy<EntityTags>(_entityTagsPath);
    EntityTags::Instance()->Init();
    co_await UseCopy<EntityDataCollection>(_entityDataPath);
    co_await UseCopy<SkinTabBySkeletonDatabase>(_skinTabsDatabasePath);
    co_await UseCopy<StructureBaseDataDatabase>(_structureDatabasePath);
    co_await UseCopy<AddonCollectionGroupDatabase>(_structureAddonDatabasePath);
}

Routine GameInit::StartServices() {
    _currentStep = EStep::StaticInitializers;
    Shift::Init({EShiftMode::Primary}, EShiftMode::Primary, {EShiftType::Day});
    SavedMaps::LoadSavedMaps(false);
    SavedMaps::LoadSavedMaps(true);

    _currentStep = EStep::PlayfabInit;
    co_await AccountManager::Init(_profileImageDatabase);

    _currentStep = EStep::ProgressData;
    ProgressData::Instance().LoadFromFile();
    Objectives::Instance();
}

Routine GameInit::LoadFirstScene() {
    _currentStep = EStep::Scene;
    // Map loads wait for this flag, and this routine waits for the active load. Set after that
    // wait, a map requested while the first scene loads would wait for start-up while start-up
    // waited for the map.
    _initialized = true;
    // Without a scene to open, the window is passed over as well.
    if (_sceneToLoadUponCompletion == ESceneType::Invalid) co_return;
    // The loading screen belongs to UpdateLoadingScreen here. Passing true would let the scene
    // load close it before the window below has opened.
    LoadAssistant::LoadSceneByType(_sceneToLoadUponCompletion, false);
    co_await LoadAssistant::WaitForActiveRoutine();
    if (_windowToLoadUponCompletion)
        co_await UIWindow::OpenWindow_Enumerator(_windowToLoadUponCompletion, true, {}, true);
}

Routine GameInit::UpdateLoadingScreen() {
    constexpr auto STEP_LIMIT = static_cast<float>(EStep::Scene);
    LoadingScreen::Open(true);
    _currentStep = EStep::Started;
    float elapsed = 0;
    // `shown` changes inside the body, so `Finished` still gets one pass, and the screen closes on
    // the frame after it.
    for (EStep shown = EStep::Started; shown != EStep::Finished; co_await NextFrame()) {
        // The exchange returns the step of the previous frame. If that differs from the current
        // one, the time within the step starts again from zero. A step that begins and ends
        // between two frames is never shown.
        if (std::exchange(shown, _currentStep) != _currentStep) elapsed = 0;
        elapsed += Time::UnscaledDelta();
        const float passed = static_cast<float>(shown) * DEFAULT_STEP_DURATION;
        LoadingScreen::SetLoadingProgress((passed + Clamp01(elapsed / DEFAULT_STEP_DURATION)) / STEP_LIMIT);
        // A step with no text of its own leaves the previous text standing.
        if (const Term* info = _loadingProgressTerms.Find(shown)) LoadingScreen::SetLoadingProgressInfo(*info);
    }
    LoadingScreen::Close();
}

}  // namespace velmora
