#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/flow/Era.h"
#include "engine/base/Event.h"
#include "engine/base/OrderedMap.h"

namespace velmora {

class EraData;

/// Records are shared by the registry, the screens and the achievements.
using EraDataPtr = std::shared_ptr<EraData>;

/// The player's progress in one era, in two layers: "progress" is all that was ever found, which unlocks levels, and
/// "gameplay" is the present run, which decides what is left to find.
class EraData {
public:
    using OnIntValueChanged = Event<int>;
    using OnEraChanged = Event<const EraDataPtr&>;

    /// Carries nothing when the record was cleared.
    static inline OnEraChanged OnEraChangedEvent;

    /// Never empty: without a chosen era it is the record of `None`.
    static EraDataPtr CurrentEraData();
    static void SetCurrentEraData(EraDataPtr eraData);
    /// Makes the map that is opened next an ordinary one, with no campaign level and no era.
    static void LeaveCampaign();

    static bool IsObjectiveFoundInActiveMapProgress(int objectiveIndex);
    static bool IsObjectiveFoundInActiveMapGameplay(int objectiveIndex);
    static bool IsActiveMapComplete();
    // Over the eras of the campaign database.
    static int TotalObjectivesFoundAcrossEras();
    static int TotalMapsCompletedAcrossEras();

    explicit EraData(EEra era = EEra::None) : Era(era) {}

    /// The map that is selected or played, or -1.
    int ActiveMapIndex() const { return _activeMapIndex; }
    /// Also files and saves the current record.
    void SetActiveMapIndex(int index);

    int TotalObjectivesFound() const { return _totalObjectivesFound; }
    void SetTotalObjectivesFound(int total);
    int TotalSecretObjectivesFound() const { return _totalSecretObjectivesFound; }
    void SetTotalSecretObjectivesFound(int total);
    int TotalObjectivesFoundCurrently() const;

    int GetTotalAmountOfObjectivesFound(int index) const { return _progress.CountFound(index); }
    int GetCurrentAmountOfObjectivesFound(int index) const { return _progress.CountFound(index); }
    int GetTotalAmountOfObjectivesFoundCurrently(int index) const { return _gameplay.CountFound(index); }
    bool IsObjectiveFoundProgress(int mapIndex, int objectiveIndex) const {
        return _progress.IsFound(mapIndex, objectiveIndex);
    }
    bool IsObjectiveFoundGameplay(int mapIndex, int objectiveIndex) const {
        return _gameplay.IsFound(mapIndex, objectiveIndex);
    }

    int CompletedMapCountProgress() const { return static_cast<int>(_progress.completedMaps.size()); }
    int CompletedMapCountGameplay() const { return static_cast<int>(_gameplay.completedMaps.size()); }
    bool IsMapCompletedProgress(int mapIndex) const { return _progress.completedMaps.Contains(mapIndex); }
    bool IsMapCompletedGameplay(int mapIndex) const { return _gameplay.completedMaps.Contains(mapIndex); }
    /// The highest that was ever completed, or -1.
    int GetLastCompletedMapIndex() const;

    void AddFoundObjectiveToActiveMap(int objectiveIndex, bool isSecret);
    void MarkActiveMapAsComplete();
    void ClearGamePlayData() { _gameplay = {}; }
    void Clear();

    std::string Serialize() const;
    /// False for a text that is too short or names no era, which changes nothing.
    bool Deserialize(std::string_view text);

    /// These two carry the difference, and are raised before the total changes.
    OnIntValueChanged OnTotalAmountOfObjectivesFoundChanged;
    OnIntValueChanged OnTotalAmountOfHiddenObjectivesFoundChanged;
    OnIntValueChanged OnActiveMapChanged;

    EEra Era;
    /// While set, the active map cannot be changed.
    bool LockActiveIndex = false;

private:
    struct Layer {
        int CountFound(int mapIndex) const;
        bool IsFound(int mapIndex, int objectiveIndex) const;
        void Add(int mapIndex, int objectiveIndex);
        std::string Serialize() const;
        void ReadEntry(std::string_view entry);

        /// By map, in the order of finding.
        OrderedMap<int, std::vector<int>> objectivesFound;
        OrderedSet<int> completedMaps;
    };

    static void SaveCurrent();

    static inline EraDataPtr _currentEraData;

    int _totalObjectivesFound = 0;
    int _totalSecretObjectivesFound = 0;
    Layer _progress;
    Layer _gameplay;
    int _activeMapIndex = -1;
};

}  // namespace velmora
