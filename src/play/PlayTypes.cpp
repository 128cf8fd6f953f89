/*
 * Hands the types of the play area to a TypeRegistry through one function, RegisterPlayTypes. It
 * holds no state and creates no objects: the types are passed purely as template arguments, so
 * each has to be declared by a header included here. The calls group them by feature: camera and
 * interaction, campaign data, achievements, the objective list, the objectives pop-up, era and
 * level selection, level completion, narration and promotion.
 */
#include "app/GameTypes.h"
#include "play/PlayerInteract.h"
#include "play/achievements/AchievementDatabase.h"
#include "play/achievements/DeedAchievements.h"
#include "play/achievements/FindAchievements.h"
#include "play/camera/CameraBackgroundGenerator.h"
#include "play/camera/CameraController.h"
#include "play/camera/CameraOverview.h"
#include "play/campaign/CampaignDatabase.h"
#include "play/completion/NextMapButtons.h"
#include "play/completion/OnLevelComplete.h"
#include "play/completion/UnlockCounters.h"
#include "play/finder/MoveToObjectiveButton.h"
#include "play/finder/ObjectivesPopUp.h"
#include "play/finder/ShowObjectivesButton.h"
#include "play/list/HintDisplay.h"
#include "play/list/ObjectiveList.h"
#include "play/list/ObjectiveShiftHint.h"
#include "play/list/SecretObjectiveUIElement.h"
#include "play/narration/CameraPanOver.h"
#include "play/narration/Narrator.h"
#include "play/narration/SetNarratorSubtitles.h"
#include "play/promotion/Interstitial.h"
#include "play/promotion/InterstitialCreator.h"
#include "play/selection/CampaignLevelSelect.h"
#include "play/selection/EraButtons.h"
#include "play/selection/EraSelectButton.h"
#include "play/selection/LevelSelectButtons.h"
#include "play/selection/LevelSelectHandler.h"

namespace velmora {

// A type that is dropped from these calls is no longer made known to the registry by this
// function, even though its code still builds.
void RegisterPlayTypes(TypeRegistry& types) {
    types.Add<CameraController, CameraBackgroundGenerator, CameraOverview, PlayerInteract>();
    types.Add<CampaignDatabase, CampaignEraData, CampaignLevelData, NarratorData, NarratorCameraData>();
    // Only kinds that can be instantiated are listed. ObjectivesAchievement, the base of the two
    // Found kinds, has pure virtual functions and so stays out.
    types.Add<AchievementDatabase, FoundAllObjectivesAchievement, FoundAmountOfObjectives, RatingsGivenAchievement,
              SavedMapAchievement, UnlockedMapAchievement, UnlockedAllAchievementsAchievement>();
    types.Add<ObjectiveList, CycleObjectives, ObjectiveUIElement, ObjectiveShiftHint, HintDisplay,
              SecretObjectiveUIElement>();
    types.Add<OpenObjectivesPopUpButton, ObjectivesPopUpContent, MoveToObjectiveButton, ShowObjectivesButton>();
    types.Add<EraSelectButton, SetEraDataButton, LoadAndPlayEra, RestartEra, ResetCampaignProgressButton,
              ClearActiveMapData>();
    types.Add<CampaignLevelSelect, CampaignLevelSelectParent, LevelSelectHandler, CampaignSelectLevelButton,
              SetLevelIndexButton, ChangeLevelIndexButton, PlayLastPlayedLevel, MaskBasedOnSecretsFound>();
    types.Add<OnLevelComplete, LoadNextMapInEra, LoadNextLevelButton, ObjectiveCounter, ObjectivesFoundCount>();
    types.Add<Narrator, CameraPanOver, SkipNarratorButton, SetNarratorSubtitles>();
    types.Add<InterstitialCreator, Interstitial, MobileUrlButton>();
}

}  // namespace velmora
