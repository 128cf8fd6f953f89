/*
 * Holds what the player has found in each map of an era, in a lasting layer and one for the
 * present run, and turns both into one text and back. A find goes into both layers, but only one
 * that is new to the lasting layer raises the stored totals and their events. One record at a time
 * is current, shared through a static pointer, and a change of its active map files and saves it
 * through ProgressData.
 */
#include "play/campaign/EraData.h"

#include "core/storage/SerializationHelper.h"
#include "map/files/CurrentMapData.h"
#include "play/campaign/CampaignDatabase.h"
#include "play/campaign/ProgressData.h"

namespace velmora {
namespace {

using namespace SerializationHelper;

// Era, total, secret total and active map, in the order that Serialize writes them and Deserialize
// reads them by position.
constexpr std::size_t HEADER_FIELDS = 4;
// Shares a list with objective indices, so it must stay negative: ReadEntry tells the two apart by
// the sign alone.
constexpr int COMPLETED_MARK = -1;

int SumAcrossEras(int (EraData::*figure)() const) {
    int sum = 0;
    for (const auto& [era, campaign] : CampaignDatabase::Instance()->Objects) {
        if (const EraDataPtr record = ProgressData::Instance().GetEraData(era)) sum += (*record.*figure)();
    }
    return sum;
}

std::optional<EEra> ReadEra(std::string_view text) {
    const std::optional<int> number = TryParseInt(text);
    // Text that is no number gives an empty optional, which equals no known era, so it fails in
    // the same way as an unknown number.
    const auto* era =
        std::ranges::find(ALL_ERAS, number, [](EEra known) { return std::optional(static_cast<int>(known)); });
    return era == ALL_ERAS.end() ? std::nullopt : std::optional(*era);
}

}  // namespace

EraDataPtr EraData::CurrentEraData() {
    // A record made here stays unfiled until SaveCurrent, so reading alone adds nothing to the
    // saved progress.
    if (!_currentEraData) _currentEraData = ProgressData::Instance().GetOrMakeEraData(EEra::None);
    return _currentEraData;
}

void EraData::SetCurrentEraData(EraDataPtr eraData) {
    // Stored before the event, so that a listener asking for the current record gets the new one.
    _currentEraData = eraData;
    OnEraChangedEvent.Raise(eraData);
}

void EraData::LeaveCampaign() {
    CurrentMapData::SetCampaignMapIndex(-1);
    SetCurrentEraData(ProgressData::Instance().GetOrMakeEraData(EEra::None));
}

bool EraData::IsObjectiveFoundInActiveMapProgress(int objectiveIndex) {
    const EraDataPtr current = CurrentEraData();
    return current->IsObjectiveFoundProgress(current->_activeMapIndex, objectiveIndex);
}

bool EraData::IsObjectiveFoundInActiveMapGameplay(int objectiveIndex) {
    const EraDataPtr current = CurrentEraData();
    return current->IsObjectiveFoundGameplay(current->_activeMapIndex, objectiveIndex);
}

bool EraData::IsActiveMapComplete() {
    const EraDataPtr current = CurrentEraData();
    const std::vector<int>* found = current->_progress.objectivesFound.Find(current->_activeMapIndex);
    // A map without an entry is not complete even if it has no objectives, although 0 >= 0 would
    // hold.
    return found && std::ssize(*found) >= CurrentMapData::ObjectiveCount();
}

int EraData::TotalObjectivesFoundAcrossEras() {
    return SumAcrossEras(&EraData::TotalObjectivesFound);
}

int EraData::TotalMapsCompletedAcrossEras() {
    return SumAcrossEras(&EraData::CompletedMapCountProgress);
}

void EraData::SetActiveMapIndex(int index) {
    if (LockActiveIndex) return;
    _activeMapIndex = index;
    // Without a current record, SaveCurrent would make one for None and file it.
    if (_currentEraData) SaveCurrent();
    OnActiveMapChanged.Raise(index);
}

void EraData::SetTotalObjectivesFound(int total) {
    // Going from 9 to 10 carries 1 while the getter still gives 9; IsLevelUnlocked takes an offset
    // to make up for that.
    OnTotalAmountOfObjectivesFoundChanged.Raise(total - _totalObjectivesFound);
    _totalObjectivesFound = total;
}

void EraData::SetTotalSecretObjectivesFound(int total) {
    OnTotalAmountOfHiddenObjectivesFoundChanged.Raise(total - _totalSecretObjectivesFound);
    _totalSecretObjectivesFound = total;
}

int EraData::TotalObjectivesFoundCurrently() const {
    int total = 0;
    for (const auto& [map, found] : _gameplay.objectivesFound) total += static_cast<int>(found.size());
    return total;
}

int EraData::GetLastCompletedMapIndex() const {
    int last = -1;
    for (const int map : _progress.completedMaps) last = std::max(last, map);
    return last;
}

void EraData::AddFoundObjectiveToActiveMap(int objectiveIndex, bool isSecret) {
    const bool counts = _activeMapIndex >= 0 || Era == EEra::None;
    // Must be tested before the layers are filled, since Add would make a new find look old. A
    // find repeated in a later run thus returns to the gameplay layer without raising the totals.
    if (counts && !_progress.IsFound(_activeMapIndex, objectiveIndex)) {
        if (isSecret) SetTotalSecretObjectivesFound(_totalSecretObjectivesFound + 1);
        SetTotalObjectivesFound(_totalObjectivesFound + 1);
    }
    _progress.Add(_activeMapIndex, objectiveIndex);
    _gameplay.Add(_activeMapIndex, objectiveIndex);
}

void EraData::MarkActiveMapAsComplete() {
    _progress.completedMaps.Add(_activeMapIndex);
    _gameplay.completedMaps.Add(_activeMapIndex);
}

void EraData::Clear() {
    _progress = {};
    ClearGamePlayData();
    _totalObjectivesFound = 0;
    _totalSecretObjectivesFound = 0;
    SetActiveMapIndex(0);
    // Needed when the index is locked, as SetActiveMapIndex then returns before it saves.
    SaveCurrent();
}

std::string EraData::Serialize() const {
    const std::string progress =
        Join(VECTOR_SEPARATOR, Era, _totalObjectivesFound, _totalSecretObjectivesFound, _activeMapIndex, _progress);
    return Join(SHIFT_SEPARATOR, progress, _gameplay, "");
}

bool EraData::Deserialize(std::string_view text) {
    const TextParts layers = SplitShifts(text);
    const TextParts fields = layers.empty() ? layers : Split(layers[0], VECTOR_SEPARATOR);
    const std::optional<EEra> era = fields.size() < HEADER_FIELDS ? std::nullopt : ReadEra(fields[0]);
    if (!era) return false;

    Era = *era;
    SerializationHelper::Deserialize(_totalObjectivesFound, fields[1]);
    SerializationHelper::Deserialize(_totalSecretObjectivesFound, fields[2]);
    SerializationHelper::Deserialize(_activeMapIndex, fields[3]);
    // Entries are added to what the layers already hold, so a text belongs in a fresh record, as
    // in LoadFromFile.
    for (std::size_t field = HEADER_FIELDS; field < fields.size(); ++field) _progress.ReadEntry(fields[field]);

    if (layers.size() > 1) {
        for (const std::string_view entry : Split(layers[1], VECTOR_SEPARATOR)) _gameplay.ReadEntry(entry);
    } else if (_gameplay.objectivesFound.empty()) {
        // Older saves have one layer, which stands for both.
        _gameplay = _progress;
    }
    return true;
}

void EraData::SaveCurrent() {
    ProgressData::Instance().SetEraData(CurrentEraData());
    ProgressData::Instance().SaveToFile();
}

int EraData::Layer::CountFound(int mapIndex) const {
    const std::vector<int>* found = objectivesFound.Find(mapIndex);
    return found ? static_cast<int>(found->size()) : 0;
}

bool EraData::Layer::IsFound(int mapIndex, int objectiveIndex) const {
    const std::vector<int>* found = objectivesFound.Find(mapIndex);
    return found && std::ranges::count(*found, objectiveIndex) > 0;
}

void EraData::Layer::Add(int mapIndex, int objectiveIndex) {
    if (mapIndex >= 0 && !IsFound(mapIndex, objectiveIndex)) objectivesFound[mapIndex].push_back(objectiveIndex);
}

// Map 3 with finds 0 and 2, once completed, becomes 3, 0, 2, -1 with SUB_START between the numbers
// and VECTOR_SEPARATOR at the end.
std::string EraData::Layer::Serialize() const {
    std::string text;
    for (const auto& [map, found] : objectivesFound) {
        text += SerializationHelper::Serialize(map);
        for (const int objective : found) text += SUB_START + SerializationHelper::Serialize(objective);
        if (completedMaps.Contains(map)) text += SUB_START + SerializationHelper::Serialize(COMPLETED_MARK);
        text += VECTOR_SEPARATOR;
    }
    return text;
}

void EraData::Layer::ReadEntry(std::string_view entry) {
    const TextParts numbers = Split(entry, SUB_START);
    if (numbers.empty()) return;
    const int map = SerializationHelper::Deserialize<int>(numbers[0]);
    // Makes the entry even if no find follows. Serialize walks these entries, so a map completed
    // without finds, read as 4 and -1, keeps its mark when it is saved again.
    std::vector<int>& found = objectivesFound[map];
    for (std::size_t position = 1; position < numbers.size(); ++position) {
        const int objective = SerializationHelper::Deserialize<int>(numbers[position]);
        // The counters, and whether a map is complete, count entries: a repeat would count one find or one map twice.
        if (objective < 0) {
            completedMaps.Add(map);
        } else if (!IsFound(map, objective)) {
            found.push_back(objective);
        }
    }
}

}  // namespace velmora
