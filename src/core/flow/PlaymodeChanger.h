#pragma once

#include "core/flow/GameState.h"
#include "engine/scene/Template.h"
#include "engine/text/Term.h"
#include "map/shifts/ShiftEnums.h"

namespace velmora {

inline namespace engine {
class Rect;
}

class MapUploadObjectiveLimitCheck;
class MapUploadProfanityCheck;
class UIWindow;

/// Owns the game state of the editor-and-play scene, and brings windows, input, shift and interface in line with it.
class PlaymodeChanger final : public Component {
public:
    /// The previous state and the new one, which may be the same.
    using PlaymodeChangeEvent = Event<EGameState, EGameState>;
    using LoadMapInPlayModeEvent = Event<>;

    static constexpr float ASSET_PICKER_OFFSCREEN_DISTANCE = 3000;

    static void Describe(Fields<PlaymodeChanger>& fields);
    /// None in the main menu.
    static Ref<PlaymodeChanger> Instance() { return _instance; }
    /// Whether there is an instance, and it is in that state.
    static bool IsIn(EGameState state) { return _instance && _instance->_gameMode == state; }
    /// Whether the state plays the map that is being edited: a test play, or one that validates it for publishing.
    static bool IsTestPlay(EGameState state) {
        return state == EGameState::ArchitectPlaymode || state == EGameState::ArchitectValidation;
    }
    static bool IsInTestPlay() { return _instance && IsTestPlay(_instance->_gameMode); }
    /// Has every component that a test play may change give back what its author made (`IKeptThroughTestPlay`).
    static void GiveBackWhatTestPlayChanged();

    /// Outlives every instance, since some listeners do.
    static inline PlaymodeChangeEvent OnChangePlaymode;
    /// Raised at the start of a test play once every component has noted how its author left the map, and before
    /// anything reacts to the change: the map is still the author's, so whatever must keep a copy of it takes it here.
    static inline Event<> OnAuthorsMapNoted;
    LoadMapInPlayModeEvent OnLoadMapInPlayMode;

    EGameState GameMode() const { return _gameMode; }
    bool IsInGameplayMode() const { return _gameMode != EGameState::Architect; }

    /// A request to validate first checks the map and the account, and asks for a name and a login where they are
    /// missing. The state changes only when all of that has passed.
    void SetPlaymode(EGameState newMode);
    void LoadMapInArchitectPlayMode() { OnLoadMapInPlayMode.Raise(); }
    void ShowValidationPopUp(bool profanity, bool updateExisting);

    EShiftMode ShiftModeToEnterInPlaymode = EShiftMode::Primary;

private:
    void OnCreate() override;

    void RequestValidation();
    bool RefuseFlaggedWords();
    void CheckForUploadAfterSave(UIWindow* window);
    void ValidateOnceLoggedIn();
    void CheckForUploadAfterLogin();
    void ShowNotice(const Term& title, const Term& message);

    void ChangePlaymode(EGameState newMode);
    static void NoteWhatTestPlayMayChange();
    void ApplyInputMode() const;
    void ApplyShift() const;
    void ApplyInterface() const;
    Routine Validate(bool hasProfanity, bool updateExisting);

    static inline Ref<PlaymodeChanger> _instance;

    Ref<SceneObject> _playModeUI;
    Ref<SceneObject> _architectUI;
    Ref<SceneObject> _architectPlaymodeUI;
    Ref<Rect> _assetPicker;
    float _delayToShift = 1.75f;
    float _delayToShiftEnd = 1.5f;
    Ref<MapUploadObjectiveLimitCheck> _mapUploadObjectiveLimitCheck;
    Ref<MapUploadProfanityCheck> _mapUploadProfanityCheck;
    AssetRef<Template> _saveWindowRef;
    AssetRef<Template> _loginWindowRef;
    AssetRef<Template> _validationRequestPopUp;
    AssetRef<Template> _mapValidator;
    Term _validationPopUpTitle;
    Term _validationPopUpMessage;
    Term _validationPopUpAccept;
    Term _profanityPopUpTitle;
    Term _profanityPopUpMessage;
    Term _profanityPopUpAccept;
    Term _mapSaveFailedTitle;
    Term _mapSaveFailedMessage;
    Term _loginFailedTitle;
    Term _loginFailedMessage;

    EGameState _gameMode = EGameState::Architect;
    EGameState _previousGameMode = EGameState::Architect;
    float _startingAssetPickerLocation = 75;
    Ref<UIWindow> _saveWindow;
    bool _isAwaitingLogin = false;
    bool _isValidationPopUpOpen = false;
    /// The map's components have noted what a test play may change, and give it back when the play ends.
    bool _isMapNoted = false;
};

}  // namespace velmora
