#pragma once

#include <optional>
#include <string>

#include "core/flow/PlaymodeChanger.h"
#include "ui/popups/PopUpRequest.h"

namespace velmora {

/// One load of a saved or published map into the open editor, behind the progress bar. It belongs to no window, since
/// the change of state closes them all.
class EditorMapLoad final : public Tracked {
public:
    struct Request {
        std::string path;
        std::string folder;
        /// If given, the map is downloaded and the two above do not count.
        std::string mapId;
        EGameState gameState = EGameState::Architect;
        PopUpRequest failureNotice;
    };

    static Routine Run(Request request);

private:
    enum class ELoadStep { Started, MapDeserialized, LoadedEntities, Finished };

    explicit EditorMapLoad(Request request) : _request(std::move(request)) {}

    Routine Load();
    void LoadFile() const;
    /// False if the download failed, which leaves the open map alone.
    Task<bool> LoadOnlineMap();
    Task<std::optional<std::string>> Download() const;
    void FinishLoading();
    void UpdateProgressBar(ELoadStep step);

    Request _request;
    ELoadStep _loadStep = ELoadStep::Started;
    bool _isOvertaken = false;
};

}  // namespace velmora
