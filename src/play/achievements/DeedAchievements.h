#pragma once

#include "engine/scene/Routine.h"
#include "play/achievements/AchievementItem.h"
#include "play/campaign/CampaignLevelData.h"
#include "play/campaign/EraData.h"

namespace velmora {

/// For liking a number of shared maps.
class RatingsGivenAchievement final : public AchievementItem {
public:
    static void Describe(Fields<RatingsGivenAchievement>& fields);

    void Init() override;

private:
    int _ratingsToGive = 0;
};

/// For saving a map in the editor.
class SavedMapAchievement final : public AchievementItem {
public:
    static constexpr std::string_view FIRSTSAVE = "SAVED_ONCE";

    void Init() override;

private:
    Routine ListenToSaves();
    void OnMapSaved();
};

/// For unlocking one level of the campaign.
class UnlockedMapAchievement final : public AchievementItem {
public:
    static void Describe(Fields<UnlockedMapAchievement>& fields);

    void Init() override;

private:
    void Link(const EraDataPtr& record);
    EraData::OnIntValueChanged& WatchedTotal(EraData& record) const;
    void Check(int offset);

    AssetRef<CampaignLevelData> _campaignLevelData;
    EEra _era = EEra::None;
    EraDataPtr _linkedEraData;
};

/// For achieving all the others.
class UnlockedAllAchievementsAchievement final : public AchievementItem {
public:
    void Init() override;

private:
    Routine CountOthers();
};

}  // namespace velmora
