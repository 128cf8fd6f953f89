/*
 * Keeps downloaded maps on the device and reads, lists and deletes them by id. FolderOf builds the
 * folder from the id, and the functions that touch a map's files check that id with IsPlainId
 * first. Apart from the map file, which MapSerializer writes, disk access runs through Attempt,
 * which turns a system error into a log entry and a false result.
 */
#include "online/maps/StoredMaps.h"

#include <algorithm>
#include <system_error>

#include "core/storage/FileAccessAssistant.h"
#include "core/storage/SerializationHelper.h"
#include "core/util/Log.h"
#include "map/files/MapSerializer.h"

namespace velmora {
namespace {

using namespace SerializationHelper;

std::string FolderOf(const std::string& id) {
    return StoredMaps::GetDownloadedMapPath() + id + "/";
}

// Only std::system_error is caught, which covers the errors of the standard filesystem and
// streams. Any other exception goes on to the caller.
template <class Operation>
bool Attempt(const Operation& operation) {
    try {
        operation();
        return true;
    } catch (const std::system_error& error) {
        Log::PostLog(ESeverity::Error, "Could not reach a stored map: {0}", error.what());
        return false;
    }
}

void Write(const std::string& id, std::string_view extension, std::string_view bytes) {
    if (!StoredMaps::IsPlainId(id)) return;
    Attempt([&] { FileAccessAssistant::Write(FolderOf(id), id + std::string(extension), bytes); });
}

std::optional<std::string> Read(const std::string& id, std::string_view extension) {
    std::optional<std::string> bytes;
    if (!StoredMaps::IsPlainId(id)) return bytes;
    Attempt([&] { bytes = FileAccessAssistant::ReadBytes(FolderOf(id), id + std::string(extension)); });
    return bytes;
}

// ReadInfo finds the values by line, so a separator inside a title would push the objectives out
// of third place.
std::string OnOneLine(std::string text) {
    std::ranges::replace(text, LINE_SEPARATOR, ' ');
    return text;
}

}  // namespace

// Dots and slashes are not in the set, so an id such as ../x cannot lead out of the download
// folder. The empty id is refused as well, because FolderOf would then name the download folder
// itself and Delete would be pointed at it.
bool StoredMaps::IsPlainId(std::string_view id) {
    constexpr std::string_view PLAIN = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789-_";
    return !id.empty() && id.find_first_not_of(PLAIN) == std::string_view::npos;
}

std::string StoredMaps::GetDownloadedMapPath() {
    return DataFolder().append(DEFAULT_DOWNLOAD_PATH);
}

std::string StoredMaps::GetDownloadedMapForId(const std::string& mapId) {
    return mapId + std::string(MapSerializer::FILE_EXTENSION);
}

std::string StoredMaps::GetDownloadedMapFilePathForId(const std::string& mapId) {
    return FolderOf(mapId) + GetDownloadedMapForId(mapId);
}

std::optional<std::vector<std::string>> StoredMaps::ListIds() {
    std::optional<std::vector<std::string>> names;
    Attempt([&] { names = FileAccessAssistant::GetAllFileNamesInDirectory(GetDownloadedMapPath(), true); });
    if (!names) return std::nullopt;

    std::vector<std::string> ids;
    for (const std::string& name : *names) {
        // A map counts through its map file alone, so its picture and info do not list the same id
        // again.
        if (!name.ends_with(MapSerializer::FILE_EXTENSION)) continue;
        std::string id = name.substr(0, name.size() - MapSerializer::FILE_EXTENSION.size());
        if (IsPlainId(id)) ids.push_back(std::move(id));
    }
    return ids;
}

bool StoredMaps::WriteMap(const std::string& id, std::string_view bytes) {
    return IsPlainId(id) && MapSerializer::SerializeMap(GetDownloadedMapFilePathForId(id), MapBytes{bytes});
}

void StoredMaps::WritePreview(const std::string& id, std::string_view jpeg) {
    Write(id, PREVIEW_IMAGE_EXTENSION, jpeg);
}

void StoredMaps::WriteInfo(const std::string& id, const StoredMapInfo& info) {
    Write(id, MAP_INFO_EXTENSION,
          Join(LINE_SEPARATOR, OnOneLine(info.creatorName), OnOneLine(info.title), info.objectives));
}

std::optional<std::string> StoredMaps::ReadPreview(const std::string& id) {
    return Read(id, PREVIEW_IMAGE_EXTENSION);
}

std::optional<StoredMapInfo> StoredMaps::ReadInfo(const std::string& id) {
    // A missing or unreadable file becomes empty text, which has too few lines and so ends as
    // nothing below.
    const std::string text = Read(id, MAP_INFO_EXTENSION).value_or("");
    const TextParts lines = Split(text, LINE_SEPARATOR);
    if (lines.size() < 3) return std::nullopt;
    return StoredMapInfo{std::string(lines[0]), std::string(lines[1]), std::string(lines[2])};
}

bool StoredMaps::Delete(const std::string& id) {
    return IsPlainId(id) && Attempt([&] { FileAccessAssistant::DeleteAllFilesInDirectory(FolderOf(id)); });
}

}  // namespace velmora
