#pragma once

#include "play/campaign/EraData.h"

namespace velmora {

/// The progress records of all eras, each kept as one text in the settings store.
class ProgressData {
public:
    static ProgressData& Instance();

    EraDataPtr GetEraData(EEra era) const { return _eras.ValueOr(era); }
    /// The filed record, or else a new one, which is not filed.
    EraDataPtr GetOrMakeEraData(EEra era) const;
    void SetEraData(const EraDataPtr& eraData);

    void SaveToFile() const;
    /// Then starts the achievements, which are derived from what it read.
    void LoadFromFile();

    /// Forgets every record and achievement, but leaves the settings store alone.
    void ClearProgress();
    /// Wipes and saves the record that is filed under that one's era.
    void ClearProgress(const EraData& eraData) const;

    bool IsAchievementAchieved(std::string_view id) const;

private:
    OrderedMap<EEra, EraDataPtr> _eras;
};

}  // namespace velmora
