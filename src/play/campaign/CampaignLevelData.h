#pragma once

#include "core/flow/Era.h"
#include "core/flow/InternalMap.h"
#include "play/narration/NarratorData.h"

namespace velmora {

class EraData;

/// Which count of finds a level's threshold applies to.
enum class EUnlockRequirement { Invalid, EraObjectives, TotalObjectives, SecretObjective, AlwaysUnlocked };

/// One map of the campaign, with its introduction and the rule that unlocks it.
class CampaignLevelData final : public Asset {
public:
    static void Describe(Fields<CampaignLevelData>& fields);

    /// The count that the rule looks at, if it looks at one and there is a record to take it from.
    std::optional<int> CountTowardsUnlock(const EraData* eraData) const;

    /// The offset is for listeners of a total, who hear of a find before it is counted.
    bool IsLevelUnlocked(const EraData* eraData, int offset) const;
    bool IsLevelUnlocked(EEra era, int offset) const;
    // Against the current record.
    bool IsLevelUnlocked(int offset) const;
    bool IsUnlocked() const { return IsLevelUnlocked(0); }

    AssetRef<NarratorData> MapNarrator;
    int LevelIndex = 0;
    int ObjectivesNeededToUnlock = 0;
    EUnlockRequirement UnlockRequirement = EUnlockRequirement::TotalObjectives;
    AssetRef<InternalMap> MapFile;
};

}  // namespace velmora
