/*
 * Remembers the selected entry and, once confirmed, turns it into a request for EditorMapLoad. The
 * entry is read only at that moment, not when it is selected.
 */
#include "editor/tools/loading/LoadMapInModeButton.h"

#include "core/util/RoutineAssistant.h"
#include "editor/tools/loading/EditorMapLoad.h"
#include "editor/tools/loading/MapInfo.h"

namespace velmora {

void LoadMapInModeButton::Describe(Fields<LoadMapInModeButton>& fields) {
    fields.Inherit<SelectedMapButton>().Add("_gameState", &LoadMapInModeButton::_gameState);
}

void LoadMapInModeButton::SetMap(MapInfo* info) {
    _mapInfo = info;
    SetInteractable(true);
}

void LoadMapInModeButton::CreateEditPopUp() {
    if (_mapInfo) CreatePopup();
}

void LoadMapInModeButton::LoadLevelInEditMode() const {
    // Checked again, since the list may have been rebuilt and the entry destroyed while the pop-up
    // was open.
    if (!_mapInfo) return;
    // Path and mapId are both passed on; an empty mapId means the file is read. Any state other
    // than Architect becomes test play.
    RoutineAssistant::AssistRoutine(EditorMapLoad::Run(
        {.path = _mapInfo->GetMapPath(false),
         .folder = _mapInfo->MapFolder,
         .mapId = _mapInfo->MapId,
         .gameState = _gameState == EGameState::Architect ? EGameState::Architect : EGameState::ArchitectPlaymode,
         .failureNotice = FailureNotice()}));
}

}  // namespace velmora
