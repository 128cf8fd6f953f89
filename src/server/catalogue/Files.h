#pragma once

#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>

#include "server/api/Call.h"
#include "server/http/Request.h"
#include "server/storage/Database.h"

// Map files and thumbnails. Each is reserved by its owner, written once through a secret address, and then public.
namespace velmora::server {

/// A file's address is the server's, this path and its id.
inline constexpr std::string_view FILES_PATH = "/files/";
/// The query parameter that makes a file's address an upload address.
inline constexpr const char* UPLOAD_SECRET_PARAMETER = "sig";

/// Each piece of a stored file but its last has this many bytes.
inline constexpr std::size_t FILE_PIECE_BYTES = 64 << 10;

struct StoredFile {
    std::string mediaType;
    std::size_t size = 0;
};

Json CreateUploadUrls(const Call& call);

/// False if the secret is not this file's, or the file has been written before. A stored file never changes.
bool StoreUpload(Database& database, const std::string& id, const std::string& secret, const std::string& bytes);
/// Whether the secret is this file's, and the file has not been written yet.
bool IsUploadOpen(Database& database, const std::string& id, const std::string& secret);
/// Only once it has been stored whole.
std::optional<StoredFile> FindUpload(Database& database, const std::string& id);
/// Splits the files that were kept whole, as a server of before kept them.
void SplitWholeFiles(Database& database);
bool HasUploaded(Database& database, const Player& player, const std::string& id);
std::string FileUrl(const std::string& baseUrl, const std::string& id);

/// Reads the pieces of stored files on a connection of its own, which waits for no change, as their replies are sent.
class FilePieces {
public:
    /// Once the database has been brought up to date.
    explicit FilePieces(const std::filesystem::path& databaseFile);

    /// The body of a reply with that stored file. It refers to this, which must outlast it.
    std::shared_ptr<ReplyPieces> Body(const std::string& id, std::size_t size);
    /// Throws if the piece is not there.
    std::string Piece(const std::string& id, std::size_t index);

private:
    std::mutex _mutex;
    Database _database;
};

}  // namespace velmora::server
