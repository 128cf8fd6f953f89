#pragma once

#include <string>

#include "core/assets/Dictionaries.h"
#include "core/flow/GameState.h"
#include "engine/scene/Template.h"
#include "engine/text/Term.h"

namespace velmora {

/// Boots the game, one step after another under the loading screen, and saves what is unsaved at quit.
class GameInit final : public Component {
public:
    /// The loading bar counts these. The start-up passes over `EntityTags`, `EntityData` and `PlatformLoading`.
    enum class EInitializationStep : std::uint8_t {
        Started,
        SceneData,
        MusicDatabase,
        EntityTags,
        EntityData,
        AnimationReferences,
        ColourDatabase,
        FXDatabases,
        VideoDatabase,
        PlayfabDatabase,
        StructureDatabase,
        StaticInitializers,
        PlatformLoading,
        PlayfabInit,
        ProgressData,
        Scene,
        Finished
    };
    using TermByInitializationStep = SerializableDictionary<EInitializationStep, Term>;

    /// A step's share of the bar, and the seconds over which that share fills.
    static constexpr float DEFAULT_STEP_DURATION = 1.5f;
    /// Written to the console once, on the first frame after start-up that shows the main menu ready for a click, so
    /// that start-up can be timed from outside.
    static constexpr std::string_view MAIN_MENU_READY = "The main menu is ready";

    static void Describe(Fields<GameInit>& fields);

    /// Whether the databases and services are ready. The first scene may still be loading.
    static bool Initialized() { return _initialized; }
    /// Whether the program is ending, and what is destroyed need not tidy up.
    static bool IsInShutdown() { return _isInShutdown; }

    /// The window that opens once the first scene is up.
    static void SetWindowToLoad(AssetRef<Template> window);
    /// Only noted: the boot scene decides which scene follows it.
    static void SetSceneToLoad(ESceneType scene);
    void FinishGameInit() { _currentStep = EInitializationStep::Finished; }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnQuit() override;

    Routine StartUp();
    Routine LoadAnimationDatabases();
    Routine LoadDatabases();
    Routine StartServices();
    Routine LoadFirstScene();
    Routine ReportMainMenu();
    Routine UpdateLoadingScreen();

    static inline Ref<GameInit> _instance;
    static inline bool _initialized = false;
    static inline bool _isInShutdown = false;

    // Keys rather than assets, so that nothing is loaded before its step.
    std::string _sceneData;
    std::string _musicDatabasePath = "MusicDatabase";
    std::string _animationReferencesPath = "AnimationReferences";
    std::string _colourDatabasePath = "PredefinedColourDatabase";
    std::string _campaignDatabasePath = "CampaignEraDatabase";
    std::string _achievementDatabasePath = "AchievementDatabase";
    std::string _entityDataPath = "EntityDataCollection";
    std::string _entityTagsPath = "EntityTags";
    std::string _skinTabsDatabasePath = "SkinTabsDatabase";
    std::string _structureDatabasePath = "StructureDatabase";
    std::string _structureAddonDatabasePath = "StructureAddonDatabase";
    std::string _atlasDatabasePath;
    std::string _atlasToSpriteDatabasePath;
    std::string _animatorDatabaseVLR3;
    std::string _sfxDatabase;
    std::string _vfxDatabase;
    std::string _videoDatabase;
    std::string _inputStringTextConversionDatabase;
    std::string _inputStringGlyphConversionDatabase;
    std::string _lightDatabase;
    std::string _profileImageDatabase;

    ESceneType _sceneToLoadUponCompletion = ESceneType::Invalid;
    ESceneType _sceneToLoad = ESceneType::Invalid;
    AssetRef<Template> _windowToLoadUponCompletion;
    TermByInitializationStep _loadingProgressTerms;
    EInitializationStep _currentStep = EInitializationStep::Started;
};

}  // namespace velmora
