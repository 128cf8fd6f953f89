#pragma once

#include <optional>

#include "server/api/Call.h"

// Map files and thumbnails. Each is reserved by its owner, written once through a secret address, and then public.
namespace velmora::server {

/// A file's address is the server's, this path and its id.
inline constexpr std::string_view FILES_PATH = "/files/";
/// The query parameter that makes a file's address an upload address.
inline constexpr const char* UPLOAD_SECRET_PARAMETER = "sig";

struct StoredFile {
    std::string mediaType;
    std::string bytes;
};

Json CreateUploadUrls(const Call& call);

/// False if the secret is not this file's, or the file has been written before.
bool StoreUpload(Database& database, const std::string& id, const std::string& secret, const std::string& bytes);
/// Whether the secret is this file's, and the file has not been written yet.
bool IsUploadOpen(Database& database, const std::string& id, const std::string& secret);
std::optional<StoredFile> LoadUpload(Database& database, const std::string& id);
bool HasUploaded(Database& database, const Player& player, const std::string& id);
std::string FileUrl(const std::string& baseUrl, const std::string& id);

}  // namespace velmora::server
