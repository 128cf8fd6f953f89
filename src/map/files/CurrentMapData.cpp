/*
 * Holds the one header of the open map and tells listeners about changes to it. Instance creates
 * the header on first use and connects it to the shift events, which keep its music in step with
 * the shifts. Setters change the header through Instance and raise the matching event.
 */
#include "map/files/CurrentMapData.h"

#include "core/flow/PlaymodeChanger.h"

namespace velmora {
namespace {

// Going from 3 to -1 stores 0 and raises -3. A listener that reads the count during the event
// still gets the old one and must add the difference itself.
void ChangeCount(int& count, int newCount, const CurrentMapData::OnObjectCountChanged& event) {
    newCount = std::max(newCount, 0);
    event.Raise(newCount - std::max(count, 0));
    count = newCount;
}

}  // namespace

MapData& CurrentMapData::Instance() {
    if (_instance) return *_instance;
    // The header is still missing while its constructor runs, so that constructor must not call
    // Instance.
    _instance.emplace(true);
    // Subscribed once, because Clear empties the header but does not discard it.
    Shift& shift = Shift::Instance();
    shift.OnShift.Subscribe(&OnShift);
    shift.OnShiftTypeChanged.Subscribe(&OnShiftTypeSet);
    shift.OnShiftModeAdded.Subscribe(&OnShiftTypeSet);
    shift.OnRemoveShift.Subscribe(&OnShiftRemoved);
    return *_instance;
}

void CurrentMapData::SetMapName(std::string name) {
    Instance().MapName = std::move(name);
    OnMapNameChanged.Raise();
}

void CurrentMapData::SetObjectiveCount(int count) {
    ChangeCount(Instance()._objectiveCount, count, OnObjectiveCountChangedEvent);
}

void CurrentMapData::SetObjectCount(int count) {
    ChangeCount(Instance()._objectCount, count, OnObjectCountChangedEvent);
}

void CurrentMapData::SetCharacterCount(int count) {
    ChangeCount(Instance().CharacterCount, count, OnCharacterCountChangedEvent);
}

bool CurrentMapData::Deserialize(std::string_view data) {
    if (!Instance().Deserialize(data)) return false;
    OnMapNameChanged.Raise();
    return true;
}

void CurrentMapData::Clear() {
    if (!_instance) return;
    // Goes first, so that listeners hear of the drop; clearing the header afterwards sets the
    // count silently.
    SetObjectiveCount(0);
    _instance->Clear();
    OnMapNameChanged.Raise();
}

void CurrentMapData::OnShift(EShiftMode previousMode, EShiftMode newMode) {
    // The campaign has music of its own.
    const Ref<PlaymodeChanger> game = PlaymodeChanger::Instance();
    if (previousMode != newMode && game && game->GameMode() != EGameState::Playmode) PlayMusic();
}

void CurrentMapData::OnShiftTypeSet(EShiftMode mode, EShiftType type) {
    Instance().UpdateMusicClips(mode, type);
}

// Without this the header would keep a clip for a shift that no longer exists.
void CurrentMapData::OnShiftRemoved(EShiftMode mode) {
    Instance()._musicClips.RemoveValue(mode);
}

}  // namespace velmora
