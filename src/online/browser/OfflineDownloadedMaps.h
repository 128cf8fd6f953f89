#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

namespace velmora {

class OfflineLevelEntry;

/// Lists the stored maps while there is no connection, a tile for each below its object.
class OfflineDownloadedMaps final : public Component {
public:
    static void Describe(Fields<OfflineDownloadedMaps>& fields);

    void RefreshIfNecessary(bool connected);
    void Refresh();

private:
    void OnStart() override;
    static std::vector<std::string> GetDownloadedMaps();
    Routine FillMapContent(std::vector<std::string> downloadedMaps);
    void Clear();

    AssetRef<Template> _onlineLevelEntry;
    /// Shown when no map is stored.
    Ref<SceneObject> _emptyNote;
    std::vector<Ref<OfflineLevelEntry>> _mapEntries;
    RoutineHandle _fill;
    bool _isInitialized = false;
};

}  // namespace velmora
