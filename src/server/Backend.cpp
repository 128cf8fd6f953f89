/*
 * Turns each kind of request into a Reply. API calls, uploads and downloads work on the one
 * database, mostly inside a transaction opened here, while translations are passed on to their own
 * member. API refusals become JSON envelopes; other exceptions are left to the caller.
 */
#include "server/Backend.h"

#include <nlohmann/json.hpp>

#include "server/catalogue/Files.h"

namespace velmora::server {
namespace {

std::filesystem::path DatabaseFileIn(const std::filesystem::path& folder) {
    // An existing folder is no error, which matters because the constructor calls this twice for
    // the same folder.
    std::filesystem::create_directories(folder);
    return folder / "velmora.db";
}

const Reply CLOSED_UPLOAD{403, "This upload address is unknown or has been used."};

Reply JsonReply(int status, const Json& envelope) {
    return {.status = status, .body = envelope.dump(), .mediaType = "application/json"};
}

}  // namespace

// Members are built in the order of their declaration, so _database must stay declared before
// _translations, which is given it here.
Backend::Backend(const Settings& settings)
    : _services{.titleId = settings.titleId,
                .sessions = Sessions(settings.sessionLifetime),
                .attempts = LoginAttempts(settings.lockTime)},
      _database(DatabaseFileIn(settings.dataFolder)),
      _filePieces(DatabaseFileIn(settings.dataFolder)),
      _translations(_database, settings.translation) {
    SplitWholeFiles(_database);
}

Reply Backend::AnswerCall(const ApiRequest& request) {
    try {
        const Json data = RunApiCall(_database, _services, request);
        return JsonReply(200, {{"code", 200}, {"status", "OK"}, {"data", data}});
    } catch (const ApiError& error) {
        return Refusal(error);
    }
}

Reply Backend::Upload(const std::string& id, const std::string& secret, const std::string& bytes) {
    Transaction transaction(_database);
    // Returning here skips the commit, so a refused upload commits nothing.
    if (!StoreUpload(_database, id, secret, bytes)) return CLOSED_UPLOAD;
    transaction.Commit();
    return {201};
}

std::optional<Reply> Backend::RefuseUpload(const std::string& id, const std::string& secret) {
    const Transaction transaction(_database);
    if (!IsUploadOpen(_database, id, secret)) return CLOSED_UPLOAD;
    return std::nullopt;
}

Reply Backend::Download(const std::string& id) {
    std::optional<StoredFile> file;
    {
        // The block ends the transaction before the reply is built. The body comes from
        // _filePieces, which has its own path to the database file and needs no transaction of
        // this one.
        const Transaction transaction(_database);
        file = FindUpload(_database, id);
    }
    if (!file) return {404, "There is no such file."};
    return {.mediaType = file->mediaType, .pieces = _filePieces.Body(id, file->size)};
}

Reply Backend::FetchTranslation(std::string_view data) {
    return {.body = _translations.Fetch(data)};
}

Reply Backend::StoreTranslation(std::string_view data) {
    return {.body = _translations.Store(data)};
}

Reply Backend::Refusal(const ApiError& error) {
    return JsonReply(error.HttpStatus(), error.Envelope());
}

}  // namespace velmora::server
