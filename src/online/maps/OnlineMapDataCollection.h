#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/scene/Routine.h"
#include "online/backend/CatalogItem.h"

namespace velmora {

/// A list of shared maps that is kept on the device, such as the favourites. The asset only names the file; the account
/// manager works on a copy of it.
class OnlineMapDataCollection final : public Asset {
public:
    static constexpr std::string_view SAVE_DIRECTORY = "/Saves/";
    static constexpr float SAVE_DELAY = 1.5f;
    static constexpr std::size_t PAGE_SIZE = 20;

    static void Describe(Fields<OnlineMapDataCollection>& fields);

    /// Reads the file.
    void Init();
    void WriteMapsFile() const;

    void AddMap(const CatalogItem& catalogItem);
    void RemoveMap(const std::string& id);
    bool HasMap(const std::string& id) const;
    /// In the order in which they were added.
    const std::vector<std::string>& GetMapIds() const { return _mapIds; }

    /// The token of a page is its number, and the order is the list's own. A search text or a filter is answered from
    /// the whole list at once. Maps that the catalogue no longer has are left out. The list must outlive the routine.
    Task<MapPage> GetMaps(MapQuery query);

private:
    void StartDelayedSave();
    static Routine PerformDelayedSave(AssetRef<OnlineMapDataCollection> list);
    Task<std::vector<CatalogItem>> SearchMaps(std::vector<std::string> ids);

    std::string _fileName = "maps";
    std::vector<std::string> _mapIds;
    /// The items that are known so far, by id.
    std::unordered_map<std::string, CatalogItem> _maps;
    RoutineHandle _currentlyWaitingSave;
};

}  // namespace velmora
