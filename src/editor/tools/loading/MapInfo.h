#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "map/files/MapSerializer.h"

namespace velmora {

/// Says which map an entry of a list stands for: a file, or an item that the player has published.
class MapInfo final : public Component {
public:
    static constexpr std::string_view FILE_EXTENSION = MapSerializer::FILE_EXTENSION;
    static constexpr std::string_view INTERNAL_FILE_EXTENSION = MapSerializer::INTERNAL_FILE_EXTENSION;

    void LinkMapInfo(std::string name, std::string path, std::string folder);
    void LinkMapInfo(std::string name, std::string onlineId);

    std::string GetDirectory() const { return MapPath + MapFolder + '/'; }
    std::string GetFileName(bool internalMaps) const;
    std::string GetMapPath(bool internalMaps) const { return GetDirectory() + GetFileName(internalMaps); }

    std::string MapName;
    /// The root of the save folders.
    std::string MapPath;
    /// Empty for the root.
    std::string MapFolder;
    /// Only a published map has one.
    std::string MapId;
};

}  // namespace velmora
