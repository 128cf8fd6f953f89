#pragma once

#include "core/assets/ObjectDatabase.h"
#include "play/campaign/CampaignLevelData.h"

namespace velmora {

/// One era of the campaign: its levels, each under its `LevelIndex`, and what they add up to.
class CampaignEraData final : public ObjectDatabase<CampaignLevelData, CampaignEraData> {
public:
    static void Describe(Fields<CampaignEraData>& fields);

    int LevelCount() const { return static_cast<int>(Objects.size()); }

    EEra Era = EEra::None;
    int EraMapCount = 1;
    /// The secret ones included.
    int TotalObjectiveCount = 0;
    int TotalSecretObjectiveCount = 0;
    Term EraHeader;
};

/// The eras that have campaign maps.
class CampaignDatabase final : public ObjectDatabase<CampaignEraData, CampaignDatabase, EEra> {
public:
    // All of these are of the current record's era, and give nothing when there is no such thing.
    static AssetRef<CampaignEraData> CurrentEra();
    static AssetRef<CampaignLevelData> Level(int levelIndex);
    /// The level that is being played, and the one after it.
    static AssetRef<CampaignLevelData> CurrentLevel();
    static AssetRef<CampaignLevelData> NextLevel();
};

}  // namespace velmora
