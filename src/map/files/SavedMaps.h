#pragma once

#include "map/files/MapData.h"

namespace velmora {

/// Lists saved maps by their headers, without opening them. A map is listed under the name of its file, also when its
/// header cannot be read.
class SavedMaps {
public:
    /// The player's maps in the root of the save folder.
    static inline std::vector<MapData> SavedMapData;
    static inline std::vector<MapData> CampaignMapData;

    static void LoadSavedMaps(bool internalMaps);
    /// The empty name is the root. A missing folder gives an empty list.
    static std::vector<MapData> LoadMapsFromFolder(std::string_view folder, bool internalMaps);
    /// Adds a map of the player's, in place of any of the same name.
    static void Remember(MapData header);
};

}  // namespace velmora
