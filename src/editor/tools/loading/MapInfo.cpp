/*
 * Stores what identifies a map, as a file or as a published item, and builds the file's name.
 */
#include "editor/tools/loading/MapInfo.h"

namespace velmora {

void MapInfo::LinkMapInfo(std::string name, std::string path, std::string folder) {
    MapName = std::move(name);
    MapPath = std::move(path);
    MapFolder = std::move(folder);
}

// Leaves MapPath and MapFolder alone. On a new entry they are empty, which DeleteMapButton takes
// to mean that there is no file.
void MapInfo::LinkMapInfo(std::string name, std::string onlineId) {
    MapName = std::move(name);
    MapId = std::move(onlineId);
}

std::string MapInfo::GetFileName(bool internalMaps) const {
    // The name is an argument and not part of the format, so braces in it stay as they are.
    return fmt::format("{}{}", MapName, internalMaps ? INTERNAL_FILE_EXTENSION : FILE_EXTENSION);
}

}  // namespace velmora
