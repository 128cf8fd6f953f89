#include "app/GameTypes.h"
#include "play/PlayerInteract.h"
#include "play/achievements/AchievementDatabase.h"
#include "play/camera/CameraBackgroundGenerator.h"
#include "play/camera/CameraController.h"
#include "play/camera/CameraOverview.h"
#include "play/campaign/CampaignDatabase.h"

namespace velmora {

void RegisterPlayTypes(TypeRegistry& types) {
    types.Add<CameraController, CameraBackgroundGenerator, CameraOverview, PlayerInteract>();
    types.Add<CampaignDatabase, CampaignEraData, CampaignLevelData, NarratorData, NarratorCameraData>();
    types.Add<AchievementDatabase>();
}

}  // namespace velmora
