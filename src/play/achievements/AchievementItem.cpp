/*
 * Tracks a value and unlocks once it reaches its target: SetValueReached raises OnStatChanged,
 * AchievementUnlockCheck hears it and calls Unlock.
 */
#include "play/achievements/AchievementItem.h"

namespace velmora {

void AchievementItem::Describe(Fields<AchievementItem>& fields) {
    fields.Add("Id", &AchievementItem::Id)
        .Add("Title", &AchievementItem::Title)
        .Add("Description", &AchievementItem::Description)
        .Add("PS_Description", &AchievementItem::PS_Description)
        .Add("LockedIcon", &AchievementItem::LockedIcon)
        .Add("UnlockedIcon", &AchievementItem::UnlockedIcon)
        .Add("PlaystationId", &AchievementItem::PlaystationId)
        .Add("XboxId", &AchievementItem::XboxId)
        .Add("HiddenWhenLocked", &AchievementItem::HiddenWhenLocked)
        .Add("ShowProgress", &AchievementItem::ShowProgress);
}

void AchievementItem::Init() {
    // Until this subscription exists, setting a value cannot unlock anything.
    OnStatChanged.Subscribe(this, &AchievementItem::AchievementUnlockCheck);
}

void AchievementItem::SetValueReached(int value) {
    // Setting the value it already has raises nothing, so a fresh item set to 0 is not checked
    // against the target.
    if (std::exchange(_valueReached, value) != value) OnStatChanged.Raise(value);
}

void AchievementItem::AchievementUnlockCheck(int value) {
    if (value >= _valueToReach) Unlock();
}

void AchievementItem::Unlock() {
    // Values beyond the target find Achieved already true and do not raise the event again.
    if (!std::exchange(Achieved, true)) OnAchievementUnlocked.Raise();
}

void AchievementItem::ResetStats() {
    SetAchievedSilent(false);
    SetProgressSilent(0);
}

}  // namespace velmora
