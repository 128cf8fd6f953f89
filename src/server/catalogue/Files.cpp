/*
 * Takes files in and hands them out in pieces. A reservation creates a row without a size and
 * returns an address with a secret; the upload then sets the size, which closes the reservation,
 * and stores the bytes as numbered pieces. A null size thus marks a file as still open, and the
 * lookups here rely on that. Reading goes through a separate connection, one piece at a time.
 */
#include "server/catalogue/Files.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "server/Secrets.h"
#include "server/storage/Database.h"

namespace velmora::server {
namespace {

// The type follows from the ending alone, and case matters: `map.JPG` is refused.
std::string MediaTypeOf(const std::string& fileName) {
    if (fileName.ends_with(".jpg")) return "image/jpeg";
    if (fileName.ends_with(".arctct")) return "application/octet-stream";
    throw ApiError::InField("FileName", "must end in .arctct or .jpg");
}

// Rounds up: 65,536 bytes make one piece, 65,537 make two, and an empty file has none.
std::size_t PieceCount(std::size_t size) {
    return (size + FILE_PIECE_BYTES - 1) / FILE_PIECE_BYTES;
}

// `substr` cuts the last piece short by itself. 150,000 bytes are stored as pieces 0 and 1 of
// 65,536 bytes and piece 2 of 18,928.
void StorePieces(Database& database, const std::string& id, std::string_view bytes) {
    for (std::size_t index = 0; index < PieceCount(bytes.size()); ++index) {
        database.Change(
            "INSERT INTO file_pieces (file, piece, bytes) VALUES (?, ?, ?)",
            {id, static_cast<std::int64_t>(index), Blob{bytes.substr(index * FILE_PIECE_BYTES, FILE_PIECE_BYTES)}});
    }
}

/// A stored file never changes, so each piece may be read on its own and still belongs to the same whole.
class StoredFileBody final : public ReplyPieces {
public:
    StoredFileBody(FilePieces& pieces, std::string id, std::size_t size)
        : _pieces(pieces), _id(std::move(id)), _size(size) {}

    std::size_t Size() const override { return _size; }
    std::size_t Count() const override { return PieceCount(_size); }

    std::string Piece(std::size_t index) override {
        std::string bytes = _pieces.Piece(_id, index);
        // The inner `min` keeps the unsigned subtraction from wrapping past the end. For 150,000
        // bytes, piece 2 should have 150,000 - 131,072 = 18,928 bytes, and piece 3 should have 0.
        const std::size_t expected = std::min(FILE_PIECE_BYTES, _size - std::min(_size, index * FILE_PIECE_BYTES));
        // The pieces must add up to what `Size` announced, so a mismatch fails instead of sending
        // a body of another length.
        if (bytes.size() != expected) throw std::runtime_error("A piece of a stored file has the wrong size");
        return bytes;
    }

private:
    FilePieces& _pieces;
    std::string _id;
    std::size_t _size;
};

Json ReserveUpload(const Call& call, const std::string& fileName) {
    const std::string id = NewUuid();
    // The plain secret leaves only in the address below; the table gets its digest, so the address
    // cannot be rebuilt from the database.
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
    // A refused name throws out of the loop, and the reservations made before it are undone with
    // the call's transaction.
    for (const Arguments& file : call.arguments.Objects("Files")) {
        urls.push_back(ReserveUpload(call, file.Text("FileName")));
    }
    // Covers both an absent list and an empty one.
    if (urls.empty()) throw ApiError::InField("Files", "is required");
    return {{"UploadUrls", urls}};
}

bool StoreUpload(Database& database, const std::string& id, const std::string& secret, const std::string& bytes) {
    // Checking the secret and claiming the file are one statement, so a second upload finds the
    // size already set and changes nothing. An empty upload also closes the file, since its size
    // is 0 and not null.
    if (!database.Change("UPDATE files SET size = ? WHERE id = ? AND secret_digest = ? AND size IS NULL",
                         {static_cast<std::int64_t>(bytes.size()), id, DigestOf(secret)})) {
        return false;
    }
    // No transaction is opened here. The caller has to hold one for the size and the pieces to
    // appear together.
    StorePieces(database, id, bytes);
    return true;
}

// Only a look ahead that reserves nothing; `StoreUpload` makes the same check again when it
// writes.
bool IsUploadOpen(Database& database, const std::string& id, const std::string& secret) {
    return database
        .Find("SELECT 1 FROM files WHERE id = ? AND secret_digest = ? AND size IS NULL", {id, DigestOf(secret)})
        .has_value();
}

// A file that is reserved but not yet written looks the same as an unknown one.
std::optional<StoredFile> FindUpload(Database& database, const std::string& id) {
    Statement row = database.Query("SELECT media_type, size FROM files WHERE id = ? AND size IS NOT NULL", {id});
    if (!row.Next()) return std::nullopt;
    return StoredFile{.mediaType = row.Text(0), .size = static_cast<std::size_t>(row.Integer(1))};
}

// Moves one file per transaction, so just one is held in memory and an interrupted run resumes
// with those left. Clearing `bytes` takes a file out of the query, which is what ends the loop.
void SplitWholeFiles(Database& database) {
    while (true) {
        Transaction transaction(database);
        std::string id;
        std::string bytes;
        {
            // The values are copied out and the statement ends with this block, before its row is
            // changed and the transaction committed.
            Statement row = database.Query("SELECT id, bytes FROM files WHERE bytes IS NOT NULL LIMIT 1");
            if (!row.Next()) return;
            id = row.Text(0);
            bytes = row.Text(1);
        }
        StorePieces(database, id, bytes);
        database.Change("UPDATE files SET size = ?, bytes = NULL WHERE id = ?",
                        {static_cast<std::int64_t>(bytes.size()), id});
        transaction.Commit();
    }
}

// Matches the owner by the account's `id`, as the reservation stored it, and counts only files
// that were written.
bool HasUploaded(Database& database, const Player& player, const std::string& id) {
    return database.Find("SELECT 1 FROM files WHERE id = ? AND owner = ? AND size IS NOT NULL", {id, player.id})
        .has_value();
}

// The path brings its own slashes, so `baseUrl` should end without one.
std::string FileUrl(const std::string& baseUrl, const std::string& id) {
    return fmt::format("{}{}{}", baseUrl, FILES_PATH, id);
}

FilePieces::FilePieces(const std::filesystem::path& databaseFile) : _database(databaseFile, Database::EUse::Reading) {}

std::shared_ptr<ReplyPieces> FilePieces::Body(const std::string& id, std::size_t size) {
    return std::make_shared<StoredFileBody>(*this, id, size);
}

std::string FilePieces::Piece(const std::string& id, std::size_t index) {
    // One connection serves all reply bodies, so reads take turns. The lock is declared before the
    // statement and is therefore released after it has ended.
    const std::scoped_lock lock(_mutex);
    Statement row = _database.Query("SELECT bytes FROM file_pieces WHERE file = ? AND piece = ?",
                                    {id, static_cast<std::int64_t>(index)});
    if (!row.Next()) throw std::runtime_error("A piece of a stored file is missing");
    return row.Text(0);
}

}  // namespace velmora::server
