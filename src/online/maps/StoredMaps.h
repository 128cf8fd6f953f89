#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

/// What a stored map's tile shows without a connection.
struct StoredMapInfo {
    std::string creatorName;
    std::string title;
    std::string objectives;
};

/// The shared maps that are kept on the device. Each has a folder with its map, its picture and its info, all named by
/// its id. Ids come from the server and from file names, so none becomes a path unless it is plain. A failure of the
/// disk is logged.
class StoredMaps {
public:
    static constexpr std::string_view DEFAULT_DOWNLOAD_PATH = "/DownloadedMaps/";
    static constexpr std::string_view PREVIEW_IMAGE_EXTENSION = ".jpg";
    static constexpr std::string_view MAP_INFO_EXTENSION = ".txt";
    static constexpr int PREVIEW_QUALITY = 75;

    static bool IsPlainId(std::string_view id);

    static std::string GetDownloadedMapPath();
    static std::string GetDownloadedMapForId(const std::string& mapId);
    static std::string GetDownloadedMapFilePathForId(const std::string& mapId);

    /// Nothing when the folder cannot be listed.
    static std::optional<std::vector<std::string>> ListIds();

    static bool WriteMap(const std::string& id, std::string_view bytes);
    static void WritePreview(const std::string& id, std::string_view jpeg);
    static void WriteInfo(const std::string& id, const StoredMapInfo& info);
    static std::optional<std::string> ReadPreview(const std::string& id);
    static std::optional<StoredMapInfo> ReadInfo(const std::string& id);
    static bool Delete(const std::string& id);
};

}  // namespace velmora
