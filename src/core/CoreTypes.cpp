/*
 * Enters the core's data assets and components in the type registry, from databases and sound to
 * game flow, build toggles and platform hooks. The function names types only and uses no instance
 * of them, so it does not depend on a database being loaded or a manager being created. Including
 * a header does not register what it declares: a new type also needs its place in one of the
 * lists.
 */
#include "app/GameTypes.h"
#include "core/assets/AtlasDatabases.h"
#include "core/assets/InputTextDatabases.h"
#include "core/assets/MediaDatabases.h"
#include "core/audio/AudioSourceEffectsMixer.h"
#include "core/audio/MusicDatabase.h"
#include "core/audio/MusicPlayer.h"
#include "core/audio/SoundManager.h"
#include "core/flow/AssetReferenceHolders.h"
#include "core/flow/EnableInGameMode.h"
#include "core/flow/GameInit.h"
#include "core/flow/InternalMap.h"
#include "core/flow/LimitCameraBoundToLoadedMap.h"
#include "core/flow/LoadingScreen.h"
#include "core/flow/MainMenuHolders.h"
#include "core/flow/MapUploadValidator.h"
#include "core/flow/PlaymodeChanger.h"
#include "core/flow/SceneAssetData.h"
#include "core/storage/PlaytimeTracker.h"
#include "core/toggles/BuildToggles.h"
#include "core/toggles/PlatformHooks.h"
#include "core/util/Log.h"
#include "core/util/MainLight.h"
#include "core/util/SceneHelpers.h"

namespace velmora {

void RegisterCoreTypes(TypeRegistry& types) {
    // `AtlasToSpriteDatabase` has no `Describe` of its own but inherits the one of
    // `ObjectDatabase`, with its `Objects` field.
    types.Add<AtlasDatabase, AtlasToSpriteDatabase, InputGlyphConversionDatabase, InputStringConversionDatabase>();
    types.Add<AudioSourceEffectsMixer, MusicDatabase, MusicPlayer, SoundManager>();
    types.Add<EnableInGameMode, GameInit, InternalMap, LimitCameraBoundToLoadedMap, LoadCampaignAssetReferences,
              MapTransitionAssetReferenceHolder, MapUploadValidator, PlaymodeChanger, SceneAssetData>();
    // Each passes itself to `ObjectDatabase` as `Self`, so each has a separate current instance.
    types.Add<ProfileImageDatabase, SFXDatabase, VideoDatabase>();
    types.Add<GameCoreContext, LoadingScreen, ProfileInfoDisplay, ShowMapOnMainMenu>();
    types.Add<DelayedSelfDestruct, DisableInBuild, DisableOnCreation, Log, MainLight, PlaytimeTracker,
              SelfDestructOnParticleComplete, TemplateToPreset>();
    types.Add<DisableByBuildConfig, DisableByBuildPlatform, DisableByBuildType, DisableByDate, DisableByGame,
              DisableByManager, EnableByBuildConfig, RemoveByBuildConfig, ScaleOnHandhelds>();
    types.Add<AttributionIntegration, LocalizeBasedOnPlatform, PlayStationContext, PlayStationFileAccess,
              PlayStationGameIntent, SetDisplayNamePlayStation, SwitchProfanityCensorer>();
}

}  // namespace velmora
