/*
 * Finds a level in two steps: the current era record gives the era's entry in the database, and
 * that entry gives the level by its index. A step that finds nothing makes the whole lookup null,
 * so callers test the result.
 */
#include "play/campaign/CampaignDatabase.h"

#include "map/files/CurrentMapData.h"
#include "play/campaign/EraData.h"

namespace velmora {

void CampaignEraData::Describe(Fields<CampaignEraData>& fields) {
    fields.Inherit<ObjectDatabase>()
        .Add("Era", &CampaignEraData::Era)
        .Add("EraMapCount", &CampaignEraData::EraMapCount)
        .Add("TotalObjectiveCount", &CampaignEraData::TotalObjectiveCount)
        .Add("TotalSecretObjectiveCount", &CampaignEraData::TotalSecretObjectiveCount)
        .Add("EraHeader", &CampaignEraData::EraHeader);
}

AssetRef<CampaignEraData> CampaignDatabase::CurrentEra() {
    return Instance() ? Instance()->GetObjectByID(EraData::CurrentEraData()->Era) : nullptr;
}

AssetRef<CampaignLevelData> CampaignDatabase::Level(int levelIndex) {
    const AssetRef<CampaignEraData> era = CurrentEra();
    return era ? era->GetObjectByID(levelIndex) : nullptr;
}

AssetRef<CampaignLevelData> CampaignDatabase::CurrentLevel() {
    return Level(CurrentMapData::CampaignMapIndex());
}

AssetRef<CampaignLevelData> CampaignDatabase::NextLevel() {
    // After LeaveCampaign the index is -1 and this asks for level 0, so it finds nothing only if
    // the current era has no entry.
    return Level(CurrentMapData::CampaignMapIndex() + 1);
}

}  // namespace velmora
