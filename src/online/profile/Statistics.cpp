/*
 * Adds the player's statistics to captions and picks stickers by count. Each ShowStatCount
 * subclass reads one figure in OnStart and passes it to AddStatCount or AddStatTime, which append
 * it behind the text already there. Nothing remembers the bare caption, so a second call would add
 * a second figure. A sticker hands its count to SetSprite, which compares it with the thresholds
 * of its entries.
 */
#include "online/profile/Statistics.h"

#include <algorithm>

#include "core/storage/PlaytimeTracker.h"
#include "engine/gui/graphics/Image.h"
#include "engine/gui/graphics/Text.h"
#include "engine/text/Term.h"
#include "online/accounts/AccountManager.h"
#include "play/achievements/AchievementDatabase.h"
#include "play/campaign/EraData.h"

namespace velmora {

void ShowStatCount::AddStatCount(int count) {
    Append(std::to_string(count));
}

void ShowStatCount::AddStatTime(float seconds) {
    constexpr float SECONDS_PER_HOUR = 3600;
    // Negative times count as zero, and the rest is rounded to tenths of an hour: 5400 seconds
    // give "1.5" and 59 seconds "0.0". This format writes a point for any finite number whatever
    // the locale, so the search for it below succeeds.
    std::string hours = fmt::format("{:.1f}", std::max(seconds, 0.0f) / SECONDS_PER_HOUR);
    // Shown in the number format of the player's language, not in the one that files are written in.
    hours.replace(hours.find('.'), 1, Term("ONLINE/DECIMAL_MARK").Translation());
    Append(fmt::format("{} {}", hours, Term("ONLINE/HOURS").Translation()));
}

void ShowStatCount::Append(std::string_view value) {
    auto* text = RequireComponent<Text>();
    text->SetText(fmt::format("{} {}", text->Value(), value));
}

void ShowAchievementsCount::OnStart() {
    int achieved = 0;
    for (const auto& [id, achievement] : AchievementDatabase::Instance()->Objects) achieved += achievement->Achieved;
    AddStatCount(achieved);
}

void ShowAmountOnlineMapsPlayed::OnStart() {
    AddStatCount(static_cast<int>(AccountManager::GetPlayedMapIdsUnsafe().size()));
}

void ShowAmountPublishedMaps::OnStart() {
    AddStatCount(static_cast<int>(AccountManager::GetPublishedMapIdsUnsafe().size()));
}

void ShowCampaignMapsCompletedCount::OnStart() {
    AddStatCount(EraData::TotalMapsCompletedAcrossEras());
}

void ShowCampaignObjectivesFoundCount::OnStart() {
    AddStatCount(EraData::TotalObjectivesFoundAcrossEras());
}

void ShowPlaytime::OnStart() {
    AddStatTime(PlaytimeTracker::GetPlaytime());
}

void StickerEntry::Describe(Fields<StickerEntry>& fields) {
    fields.Add("Count", &StickerEntry::Count).Add("Sprite", &StickerEntry::Sprite);
}

void ProfileSticker::Describe(Fields<ProfileSticker>& fields) {
    fields.Add("_entries", &ProfileSticker::_entries);
}

void ProfileSticker::SetSprite(int currentCount) {
    const StickerEntry* best = nullptr;
    for (const StickerEntry& entry : _entries) {
        // The entries may stand in any order. With thresholds 1, 10 and 50 a count of 12 picks 10,
        // and a count of 0 picks none. Among equal thresholds the first is kept.
        if (entry.Count <= currentCount && (!best || entry.Count > best->Count)) best = &entry;
    }
    if (best) RequireComponent<Image>()->SetSprite(best->Sprite);
}

void LikesGivenProfileSticker::OnStart() {
    // An unknown count leaves the image alone, while a known 0 can still earn an entry whose Count
    // is 0.
    if (const std::optional<int> likes = AccountManager::GetLikesGivenCount()) SetSprite(*likes);
}

}  // namespace velmora
