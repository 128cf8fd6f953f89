/*
 * Defines achievements for deeds other than finding objectives. Each Init sets the target and runs
 * the base Init before any value is set, so that a deed already done unlocks at once; after that,
 * events raise the value. Two kinds finish in a routine, because what they depend on may not be
 * ready at Init: the map serializer, or the other achievements. IsInitialized tells the
 * achievement that counts the others when their starting values are settled.
 */
#include "play/achievements/DeedAchievements.h"

#include "core/flow/PlaymodeChanger.h"
#include "core/storage/SaveData.h"
#include "core/util/RoutineAssistant.h"
#include "map/files/MapSerializer.h"
#include "online/accounts/AccountManager.h"
#include "play/achievements/AchievementDatabase.h"
#include "play/campaign/ProgressData.h"

namespace velmora {

void RatingsGivenAchievement::Describe(Fields<RatingsGivenAchievement>& fields) {
    fields.Inherit<AchievementItem>().Add("_ratingsToGive", &RatingsGivenAchievement::_ratingsToGive);
}

void RatingsGivenAchievement::Init() {
    _valueToReach = _ratingsToGive;
    AchievementItem::Init();
    SetValueReached(AccountManager::GetLikesGivenCount().value_or(0));
    AccountManager::OnMapLiked.Subscribe(this, [this] {
        if (!Achieved) CountOne();
    });
    IsInitialized = true;
}

void SavedMapAchievement::Init() {
    _valueToReach = 1;
    AchievementItem::Init();
    SetValueReached(SaveData::GetBool(FIRSTSAVE) ? 1 : 0);
    // A save remembered from an earlier run has unlocked it by now, and then there is nothing to
    // listen for.
    if (!Achieved) RoutineAssistant::AssistRoutine(ListenToSaves());
    IsInitialized = true;
}

Routine SavedMapAchievement::ListenToSaves() {
    co_await Until([] { return MapSerializer::Instance() != nullptr; });
    MapSerializer::Instance()->OnMapSaved.Subscribe(this, &SavedMapAchievement::OnMapSaved);
}

void SavedMapAchievement::OnMapSaved() {
    // Saves outside the editor do not count and leave the subscription in place.
    if (!PlaymodeChanger::IsIn(EGameState::Architect)) return;
    SetValueReached(1);
    SaveData::SetBool(FIRSTSAVE, true);
    MapSerializer::Instance()->OnMapSaved.Unsubscribe(this);
}

void UnlockedMapAchievement::Describe(Fields<UnlockedMapAchievement>& fields) {
    fields.Inherit<AchievementItem>()
        .Add("_campaignLevelData", &UnlockedMapAchievement::_campaignLevelData)
        .Add("_era", &UnlockedMapAchievement::_era);
}

void UnlockedMapAchievement::Init() {
    _valueToReach = 1;
    AchievementItem::Init();
    const EraDataPtr filed = ProgressData::Instance().GetEraData(_era);
    // Makes the filed record of this era the current one, since only a current record of this era
    // is checked and linked below.
    if (filed && EraData::CurrentEraData()->Era != _era) EraData::SetCurrentEraData(filed);
    if (EraData::CurrentEraData()->Era == _era) Check(0);

    Link(EraData::CurrentEraData());
    EraData::OnEraChangedEvent.Subscribe(this, &UnlockedMapAchievement::Link);
    IsInitialized = true;
}

void UnlockedMapAchievement::Link(const EraDataPtr& record) {
    if (_linkedEraData) WatchedTotal(*_linkedEraData).Unsubscribe(this);
    // Watches at most one record: none for another era, and none once achieved.
    _linkedEraData = record && record->Era == _era && !Achieved ? record : nullptr;
    if (_linkedEraData) WatchedTotal(*_linkedEraData).Subscribe(this, &UnlockedMapAchievement::Check);
}

EraData::OnIntValueChanged& UnlockedMapAchievement::WatchedTotal(EraData& record) const {
    // Link unsubscribes through this too, so the choice has to stay the same for as long as a
    // record is linked.
    const bool needsSecrets = _campaignLevelData->UnlockRequirement == EUnlockRequirement::SecretObjective;
    return needsSecrets ? record.OnTotalAmountOfHiddenObjectivesFoundChanged
                        : record.OnTotalAmountOfObjectivesFoundChanged;
}

void UnlockedMapAchievement::Check(int offset) {
    if (_campaignLevelData->IsLevelUnlocked(offset)) SetValueReached(1);
}

void UnlockedAllAchievementsAchievement::Init() {
    // This achievement is itself in the database: 12 entries give a target of 11.
    _valueToReach = static_cast<int>(AchievementDatabase::Instance()->Objects.size()) - 1;
    AchievementItem::Init();
    RoutineAssistant::AssistRoutine(CountOthers());
}

Routine UnlockedAllAchievementsAchievement::CountOthers() {
    std::vector<AssetRef<AchievementItem>> others;
    for (const auto& [id, achievement] : AchievementDatabase::Instance()->Objects) {
        if (!dynamic_cast<UnlockedAllAchievementsAchievement*>(achievement.Get())) others.push_back(achievement);
    }
    // Counting earlier could miss achievements whose starting value is not yet set.
    co_await Until([&] { return std::ranges::all_of(others, &AchievementItem::IsInitialized); });

    SetValueReached(static_cast<int>(std::ranges::count_if(others, &AchievementItem::Achieved)));
    // Follows the count without suspending, so no unlock falls between the two or is counted
    // twice.
    for (const auto& other : others) other->OnAchievementUnlocked.Subscribe(this, [this] { CountOne(); });
    IsInitialized = true;
}

}  // namespace velmora
