/*
 * Loads a map in steps that the reader's events drive. Run shows the bar and keeps the load alive
 * while Load waits. Load starts reading a file or a downloaded map, then subscribes to the reader
 * and sleeps until FinishLoading has run, another load has begun or the editor is gone. The
 * current step is both the condition for waking up and the measure of progress.
 */
#include "editor/tools/loading/EditorMapLoad.h"

#include "core/flow/LoadAssistant.h"
#include "map/files/CurrentMapData.h"
#include "map/files/MapSerializer.h"
#include "online/maps/PlayFabUGC.h"
#include "ui/popups/ProgressBarPopUp.h"
#include "ui/popups/UIPopUp.h"

namespace velmora {

Routine EditorMapLoad::Run(Request request) {
    co_await ProgressBarPopUp::Create();
    // Lives in this routine's frame, since the reader's events call back into it until Load has
    // ended.
    EditorMapLoad load(std::move(request));
    co_await load.Load();
    // Reached after a failed download or an overtaken load as well, so the bar does not stop
    // halfway.
    ProgressBarPopUp::UpdateProgress(1);
}

Task<std::optional<std::string>> EditorMapLoad::Download() const {
    const std::optional<CatalogItem> item = co_await PlayFabUGC::Instance()->GetMapItemFromId(_request.mapId);
    // The backend has already told the player why there is none.
    if (!item) co_return std::nullopt;
    std::optional<std::string> bytes;
    if (!item->Contents.empty())
        bytes = co_await PlayFabUGC::Instance()->DownloadMapFromURL(item->Contents.front().Url);
    if (bytes && !bytes->empty()) co_return bytes;
    // Covers an item without contents, a failed download and an empty file alike.
    UIPopUp::Show(_request.failureNotice);
    co_return std::nullopt;
}

Routine EditorMapLoad::Load() {
    const Ref<PlaymodeChanger> editor = PlaymodeChanger::Instance();
    if (_request.mapId.empty()) {
        LoadFile();
    } else if (const bool isDownloaded = co_await LoadOnlineMap(); !isDownloaded) {
        co_return;
    }

    UpdateProgressBar(ELoadStep::MapDeserialized);
    MapSerializer& reader = *MapSerializer::Instance();
    // These subscriptions follow the call that starts the load, so events raised within that call
    // do not arrive here.
    reader.OnEntitiesLoaded.Subscribe(this, [this] { UpdateProgressBar(ELoadStep::LoadedEntities); });
    reader.OnMapLoaded.Subscribe(this, &EditorMapLoad::FinishLoading);
    // Placed after this load's own start, so that only a later one counts as overtaking it.
    reader.OnMapLoadStarted.Subscribe(this, [this] { _isOvertaken = true; });
    co_await Until([&] { return _loadStep == ELoadStep::Finished || _isOvertaken || !editor; });
}

void EditorMapLoad::LoadFile() const {
    MapSerializer::Instance()->DeserializeMap(_request.path, false);
    // A folder called caves becomes "caves/", while the root gets no slash.
    MapSerializer::SetSaveSubFolder(_request.folder.empty() ? "" : _request.folder + '/');
}

Task<bool> EditorMapLoad::LoadOnlineMap() {
    const Ref<PlaymodeChanger> editor = PlaymodeChanger::Instance();
    std::optional<std::string> bytes = co_await Download();
    // The editor may have closed during the download, so it is checked again before the open map
    // is replaced.
    if (!editor || !bytes) co_return false;
    LoadAssistant::LoadMap(LoadAssistant::MapContent{std::move(bytes)}, false, EGameState::Architect);
    co_return true;
}

void EditorMapLoad::FinishLoading() {
    // The event may belong to the newer load, which must not get this request's publish id or game
    // state.
    if (_isOvertaken) return;
    if (!_request.mapId.empty()) CurrentMapData::SetPublishId(_request.mapId);
    // This also closes the load window.
    PlaymodeChanger::Instance()->SetPlaymode(_request.gameState);
    // Comes last, because it lets Load wake up and end.
    UpdateProgressBar(ELoadStep::Finished);
}

void EditorMapLoad::UpdateProgressBar(ELoadStep step) {
    _loadStep = step;
    // With Finished as 3, the steps show as one third, two thirds and full.
    ProgressBarPopUp::UpdateProgress(static_cast<float>(step) / static_cast<float>(ELoadStep::Finished));
}

}  // namespace velmora
