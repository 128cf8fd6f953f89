/*
 * Keeps at most one progress record per era and moves them all between memory and the settings
 * store. Achievements are started after a load and reset when all progress is cleared, so they
 * follow the records.
 */
#include "play/campaign/ProgressData.h"

#include "core/storage/SaveData.h"
#include "core/util/Log.h"
#include "play/achievements/AchievementDatabase.h"

namespace velmora {

ProgressData& ProgressData::Instance() {
    static ProgressData instance;
    return instance;
}

EraDataPtr ProgressData::GetOrMakeEraData(EEra era) const {
    const EraDataPtr filed = GetEraData(era);
    return filed ? filed : std::make_shared<EraData>(era);
}

void ProgressData::SetEraData(const EraDataPtr& eraData) {
    if (eraData) _eras.Set(eraData->Era, eraData);
}

void ProgressData::SaveToFile() const {
    // Covers filed records only: one from GetOrMakeEraData is not written until SetEraData has
    // taken it.
    for (const auto& [era, record] : _eras) SaveData::SetString(era, record->Serialize());
}

void ProgressData::LoadFromFile() {
    for (const EEra era : ALL_ERAS) {
        const std::string text = SaveData::GetString(era);
        if (text.empty()) continue;
        const auto record = std::make_shared<EraData>();
        // The era comes from the text, not from the key it was stored under. If two texts name the
        // same era, the first in the order of ALL_ERAS is kept and the other is reported.
        if (record->Deserialize(text) && !_eras.Contains(record->Era)) {
            SetEraData(record);
        } else {
            Log::PostLog(ESeverity::Warning, "The progress stored for era {0} is damaged", static_cast<int>(era));
        }
    }
    for (const auto& [id, achievement] : AchievementDatabase::Instance()->Objects) achievement->Init();
}

void ProgressData::ClearProgress() {
    _eras.Clear();
    for (const auto& [id, achievement] : AchievementDatabase::Instance()->Objects) achievement->ResetStats();
}

void ProgressData::ClearProgress(const EraData& eraData) const {
    if (const EraDataPtr filed = GetEraData(eraData.Era)) filed->Clear();
}

bool ProgressData::IsAchievementAchieved(std::string_view id) const {
    // The database is keyed by number, so a text id takes a search; an unknown id counts as not
    // achieved.
    for (const auto& [number, achievement] : AchievementDatabase::Instance()->Objects) {
        if (achievement->Id == id) return achievement->Achieved;
    }
    return false;
}

}  // namespace velmora
