#pragma once

#include "core/flow/Era.h"
#include "play/achievements/AchievementItem.h"
#include "play/objectives/Objective.h"

namespace velmora {

class EraData;

/// Counts first finds in some eras. A kind says which finds count.
class ObjectivesAchievement : public AchievementItem {
public:
    static void Describe(Fields<ObjectivesAchievement>& fields);

    void Init() override;

    std::vector<EEra> CampaignEras;

protected:
    /// Whether `None`, which stands for the maps outside the campaign, may be among the eras.
    virtual bool AcceptsNone() const = 0;
    virtual int Target() const = 0;
    /// How many of the record's finds count.
    virtual int CountIn(const EraData& record) const = 0;
    virtual bool Counts(const Objective& objective) const = 0;

    /// Those of `CampaignEras` before the first that the campaign lacks.
    std::vector<EEra> _eras;

private:
    void OnObjectiveFound(const ObjectivePtr& objective);
};

class FoundAllObjectivesAchievement final : public ObjectivesAchievement {
public:
    static void Describe(Fields<FoundAllObjectivesAchievement>& fields);

private:
    bool AcceptsNone() const override { return false; }
    int Target() const override;
    int CountIn(const EraData& record) const override;
    bool Counts(const Objective& objective) const override { return _includeSecrets || !objective.IsSecret(); }

    bool _includeSecrets = false;
};

class FoundAmountOfObjectives final : public ObjectivesAchievement {
public:
    static void Describe(Fields<FoundAmountOfObjectives>& fields);

private:
    bool AcceptsNone() const override { return true; }
    int Target() const override { return _amountToReach; }
    int CountIn(const EraData& record) const override;
    bool Counts(const Objective& objective) const override;

    int _amountToReach = 0;
    bool _secretsOnly = false;
};

}  // namespace velmora
