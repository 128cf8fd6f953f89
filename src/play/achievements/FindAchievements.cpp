/*
 * Counts found objectives over a set of eras towards a target. Init collects the usable eras, sums
 * the finds already on record, and then follows OnObjectiveFound to add one for each new find that
 * counts. The derived kinds supply the target and decide what counts, through CountIn for a whole
 * record and Counts for a single objective.
 */
#include "play/achievements/FindAchievements.h"

#include "core/util/Log.h"
#include "play/campaign/CampaignDatabase.h"
#include "play/campaign/ProgressData.h"
#include "play/objectives/Objectives.h"

namespace velmora {

void ObjectivesAchievement::Describe(Fields<ObjectivesAchievement>& fields) {
    fields.Inherit<AchievementItem>().Add("CampaignEras", &ObjectivesAchievement::CampaignEras);
}

void ObjectivesAchievement::Init() {
    _eras.clear();
    for (const EEra era : CampaignEras) {
        if (!CampaignDatabase::Instance()->GetObjectByID(era) && !(era == EEra::None && AcceptsNone())) {
            Log::PostLog(ESeverity::Warning, "Achievement does not have base data to intitalize");
            // Later eras are dropped as well: if the second of three is missing, only the first is
            // used.
            break;
        }
        _eras.push_back(era);
    }
    // Without eras it neither listens for finds nor becomes initialized.
    if (_eras.empty()) return;

    int found = 0;
    for (const EEra era : _eras) found += CountIn(*ProgressData::Instance().GetOrMakeEraData(era));
    _valueToReach = Target();
    AchievementItem::Init();
    SetValueReached(found);
    Objectives::Instance().OnObjectiveFound.Subscribe(this, &ObjectivesAchievement::OnObjectiveFound);
    IsInitialized = true;
}

void ObjectivesAchievement::OnObjectiveFound(const ObjectivePtr& objective) {
    if (Achieved || std::ranges::count(_eras, EraData::CurrentEraData()->Era) == 0) return;
    // A repeated find adds nothing. This find must not yet be in the progress when the event
    // arrives, or it would be taken for a repeat.
    if (!EraData::IsObjectiveFoundInActiveMapProgress(objective->Index) && Counts(*objective)) CountOne();
}

void FoundAllObjectivesAchievement::Describe(Fields<FoundAllObjectivesAchievement>& fields) {
    fields.Inherit<ObjectivesAchievement>().Add("_includeSecrets", &FoundAllObjectivesAchievement::_includeSecrets);
}

int FoundAllObjectivesAchievement::Target() const {
    int target = 0;
    for (const EEra era : _eras) {
        const AssetRef<CampaignEraData> campaign = CampaignDatabase::Instance()->GetObjectByID(era);
        // An era with 50 objectives, 5 of them secret, adds 45, or 50 with secrets included.
        target += campaign->TotalObjectiveCount - (_includeSecrets ? 0 : campaign->TotalSecretObjectiveCount);
    }
    return target;
}

int FoundAllObjectivesAchievement::CountIn(const EraData& record) const {
    return record.TotalObjectivesFound() - (_includeSecrets ? 0 : record.TotalSecretObjectivesFound());
}

void FoundAmountOfObjectives::Describe(Fields<FoundAmountOfObjectives>& fields) {
    fields.Inherit<ObjectivesAchievement>()
        .Add("_amountToReach", &FoundAmountOfObjectives::_amountToReach)
        .Add("_secretsOnly", &FoundAmountOfObjectives::_secretsOnly);
}

int FoundAmountOfObjectives::CountIn(const EraData& record) const {
    return _secretsOnly ? record.TotalSecretObjectivesFound() : record.TotalObjectivesFound();
}

bool FoundAmountOfObjectives::Counts(const Objective& objective) const {
    // With _secretsOnly, an objective for which AsInternal() gives nothing counts too, not just a
    // secret one.
    return !_secretsOnly || !objective.AsInternal() || objective.IsSecret();
}

}  // namespace velmora
