/*
 * Builds lists of map headers by scanning one folder and parsing the first line of each file that
 * has the right extension. Failures stay local: an unreadable folder gives an empty list, and an
 * unreadable file still gives an entry. A load replaces one of the two static lists as a whole,
 * while a newly saved map is patched into the player's list.
 */
#include "map/files/SavedMaps.h"

#include "core/storage/FileAccessAssistant.h"
#include "core/util/Log.h"
#include "map/files/MapSerializer.h"

namespace velmora {
namespace {

MapData ReadHeader(const std::string& folder, const std::string& fileName, std::string_view name) {
    MapData header;
    // Set before the read, so that the entry has its name even when the read throws.
    header.MapName = name;
    try {
        const std::string text = FileAccessAssistant::ReadText(folder, fileName);
        // In a text of a single line `find` gives npos, and `substr` then takes the whole text as
        // the header.
        header.Deserialize(std::string_view(text).substr(0, text.find(SerializationHelper::LINE_SEPARATOR)), name);
    } catch (const std::system_error& error) {
        Log::PostLog(ESeverity::Warning, "Could not read a map: {0}", error.what());
    }
    return header;
}

std::optional<std::vector<std::string>> FileNamesIn(const std::string& folder) try {
    return FileAccessAssistant::GetAllFileNamesInDirectory(folder);
} catch (const std::system_error&) {
    return std::nullopt;
}

}  // namespace

void SavedMaps::LoadSavedMaps(bool internalMaps) {
    (internalMaps ? CampaignMapData : SavedMapData) = LoadMapsFromFolder({}, internalMaps);
}

std::vector<MapData> SavedMaps::LoadMapsFromFolder(std::string_view folder, bool internalMaps) {
    std::string path = MapSerializer::GetSavedMapPath(internalMaps);
    if (!folder.empty()) path += std::string(folder) + '/';
    const auto fileNames = FileNamesIn(path);
    if (!fileNames) {
        Log::PostLog(ESeverity::Warning, "Failed to get all map files in directory {0}", path);
        return {};
    }
    const std::string_view extension = MapSerializer::ExtensionFor(internalMaps);
    std::vector<MapData> headers;
    for (const std::string& fileName : *fileNames) {
        if (!fileName.ends_with(extension)) continue;
        headers.push_back(ReadHeader(path, fileName, fileName.substr(0, fileName.size() - extension.size())));
    }
    return headers;
}

void SavedMaps::Remember(MapData header) {
    const auto listed = std::ranges::find(SavedMapData, header.MapName, &MapData::MapName);
    if (listed == SavedMapData.end()) {
        SavedMapData.push_back(std::move(header));
    } else {
        *listed = std::move(header);
    }
}

}  // namespace velmora
