/*
 * Shows the maps stored on the device while offline and empties the list once connected.
 * RefreshIfNecessary may be called repeatedly, because _isInitialized keeps further offline calls
 * from rebuilding the list. Refresh rebuilds it regardless, by clearing the tiles and starting a
 * routine that spawns new ones one after another.
 */
#include "online/browser/OfflineDownloadedMaps.h"

#include "core/util/Log.h"
#include "core/util/RoutineAssistant.h"
#include "core/util/SceneObjectExtension.h"
#include "online/browser/ConnectionManager.h"
#include "online/browser/LevelEntries.h"
#include "online/maps/StoredMaps.h"

namespace velmora {

void OfflineDownloadedMaps::Describe(Fields<OfflineDownloadedMaps>& fields) {
    fields.Add("_onlineLevelEntry", &OfflineDownloadedMaps::_onlineLevelEntry)
        .Add("_emptyNote", &OfflineDownloadedMaps::_emptyNote);
}

void OfflineDownloadedMaps::OnStart() {
    RefreshIfNecessary(ConnectionManager::IsConnected());
}

void OfflineDownloadedMaps::RefreshIfNecessary(bool connected) {
    if (connected) {
        // Resetting the flag makes the next loss of connection list the stored maps again,
        // including those added meanwhile.
        _isInitialized = false;
        Clear();
    } else if (!_isInitialized) {
        Refresh();
    }
}

void OfflineDownloadedMaps::Refresh() {
    _isInitialized = true;
    Clear();
    _fill = RoutineAssistant::AssistRoutine(FillMapContent(GetDownloadedMaps()));
}

std::vector<std::string> OfflineDownloadedMaps::GetDownloadedMaps() {
    // No value means that reading failed, which is logged; the player then sees the same note as
    // for an empty directory.
    if (auto ids = StoredMaps::ListIds()) return std::move(*ids);
    Log::PostLog(ESeverity::Warning,
                 "OfflineDownloadedMaps.GetDownloadedMaps :: Failed to recursively read downloaded map directory!");
    return {};
}

Routine OfflineDownloadedMaps::FillMapContent(std::vector<std::string> downloadedMaps) {
    SceneObjectExtension::SetShown(_emptyNote, downloadedMaps.empty());
    for (const std::string& id : downloadedMaps) {
        const Ref<SceneObject> tile = co_await Spawn(_onlineLevelEntry, &Object());
        if (!tile) co_return;
        auto* entry = tile->GetComponent<OfflineLevelEntry>();
        // The size before the insertion serves as the tile's number, counted from 0.
        entry->Initialize(static_cast<int>(_mapEntries.size()), id);
        _mapEntries.emplace_back(entry);
    }
}

void OfflineDownloadedMaps::Clear() {
    // The routine must stop first, or it would go on adding tiles to the emptied list.
    _fill.Stop();
    SceneObjectExtension::Disable(_emptyNote);
    for (const auto& entry : std::exchange(_mapEntries, {})) entry->Object().Destroy();
}

}  // namespace velmora
