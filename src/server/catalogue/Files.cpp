#include "server/catalogue/Files.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "server/Secrets.h"
#include "server/storage/Database.h"

namespace velmora::server {
namespace {

std::string MediaTypeOf(const std::string& fileName) {
    if (fileName.ends_with(".jpg")) return "image/jpeg";
    if (fileName.ends_with(".arctct")) return "application/octet-stream";
    throw ApiError::InField("FileName", "must end in .arctct or .jpg");
}

Json ReserveUpload(const Call& call, const std::string& fileName) {
    const std::string id = NewUuid();
    const std::string secret = NewToken();
    call.database.Change("INSERT INTO files (id, owner, secret_digest, media_type) VALUES (?, ?, ?, ?)",
                         {id, call.caller.id, DigestOf(secret), MediaTypeOf(fileName)});
    return {{"Id", id},
            {"Url", fmt::format("{}?{}={}", FileUrl(call.baseUrl, id), UPLOAD_SECRET_PARAMETER, secret)},
            {"FileName", fileName}};
}

}  // namespace

Json CreateUploadUrls(const Call& call) {
    Json urls = Json::array();
    for (const Arguments& file : call.arguments.Objects("Files")) {
        urls.push_back(ReserveUpload(call, file.Text("FileName")));
    }
    if (urls.empty()) throw ApiError::InField("Files", "is required");
    return {{"UploadUrls", urls}};
}

bool StoreUpload(Database& database, const std::string& id, const std::string& secret, const std::string& bytes) {
    return database.Change("UPDATE files SET bytes = ? WHERE id = ? AND secret_digest = ? AND bytes IS NULL",
                           {Blob{bytes}, id, DigestOf(secret)});
}

bool IsUploadOpen(Database& database, const std::string& id, const std::string& secret) {
    return database
        .Find("SELECT 1 FROM files WHERE id = ? AND secret_digest = ? AND bytes IS NULL", {id, DigestOf(secret)})
        .has_value();
}

std::optional<StoredFile> LoadUpload(Database& database, const std::string& id) {
    Statement row = database.Query("SELECT media_type, bytes FROM files WHERE id = ? AND bytes IS NOT NULL", {id});
    if (!row.Next()) return std::nullopt;
    return StoredFile{.mediaType = row.Text(0), .bytes = row.Text(1)};
}

bool HasUploaded(Database& database, const Player& player, const std::string& id) {
    return database.Find("SELECT 1 FROM files WHERE id = ? AND owner = ? AND bytes IS NOT NULL", {id, player.id})
        .has_value();
}

std::string FileUrl(const std::string& baseUrl, const std::string& id) {
    return fmt::format("{}{}{}", baseUrl, FILES_PATH, id);
}

}  // namespace velmora::server
