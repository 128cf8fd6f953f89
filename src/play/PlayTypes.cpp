#include "app/GameTypes.h"
#include "play/achievements/AchievementDatabase.h"
#include "play/campaign/CampaignDatabase.h"

namespace velmora {

void RegisterPlayTypes(TypeRegistry& types) {
    types.Add<CampaignDatabase, CampaignEraData, CampaignLevelData, NarratorData, NarratorCameraData>();
    types.Add<AchievementDatabase>();
}

}  // namespace velmora
