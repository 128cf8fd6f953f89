/*
 * Decides whether a level is open by holding one count of finds against the level's threshold. The
 * overloads differ in where the era record comes from, and they all end in the one that takes a
 * pointer, which may be null.
 */
#include "play/campaign/CampaignLevelData.h"

#include "play/campaign/ProgressData.h"

namespace velmora {

void CampaignLevelData::Describe(Fields<CampaignLevelData>& fields) {
    fields.Add("MapNarrator", &CampaignLevelData::MapNarrator)
        .Add("LevelIndex", &CampaignLevelData::LevelIndex)
        .Add("ObjectivesNeededToUnlock", &CampaignLevelData::ObjectivesNeededToUnlock)
        .Add("UnlockRequirement", &CampaignLevelData::UnlockRequirement)
        .Add("MapFile", &CampaignLevelData::MapFile);
}

std::optional<int> CampaignLevelData::CountTowardsUnlock(const EraData* eraData) const {
    // Comes before the null check because the sum over all eras needs no single record.
    if (UnlockRequirement == EUnlockRequirement::TotalObjectives) return EraData::TotalObjectivesFoundAcrossEras();
    if (!eraData) return std::nullopt;
    if (UnlockRequirement == EUnlockRequirement::EraObjectives) return eraData->TotalObjectivesFound();
    if (UnlockRequirement == EUnlockRequirement::SecretObjective) return eraData->TotalSecretObjectivesFound();
    return std::nullopt;
}

bool CampaignLevelData::IsLevelUnlocked(const EraData* eraData, int offset) const {
    if (UnlockRequirement == EUnlockRequirement::AlwaysUnlocked) return true;
    const std::optional<int> count = CountTowardsUnlock(eraData);
    // With 9 finds, an offset of 1 and a threshold of 10, the level opens. Without a count it
    // stays locked, whatever the offset.
    return count && *count + offset >= ObjectivesNeededToUnlock;
}

bool CampaignLevelData::IsLevelUnlocked(EEra era, int offset) const {
    return IsLevelUnlocked(ProgressData::Instance().GetEraData(era).get(), offset);
}

bool CampaignLevelData::IsLevelUnlocked(int offset) const {
    return IsLevelUnlocked(EraData::CurrentEraData().get(), offset);
}

}  // namespace velmora
