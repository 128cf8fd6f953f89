#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "server/Settings.h"
#include "server/Translations.h"
#include "server/api/Api.h"
#include "server/catalogue/Files.h"
#include "server/http/Request.h"
#include "server/storage/Database.h"

namespace velmora::server {

/// Answers every kind of request from one data folder, and knows nothing of sockets. Any thread may call it.
class Backend {
public:
    explicit Backend(const Settings& settings);

    Reply AnswerCall(const ApiRequest& request);
    Reply Upload(const std::string& id, const std::string& secret, const std::string& bytes);
    /// The refusal of an upload that could not be stored, whatever its body.
    std::optional<Reply> RefuseUpload(const std::string& id, const std::string& secret);
    Reply Download(const std::string& id);
    Reply FetchTranslation(std::string_view data);
    Reply StoreTranslation(std::string_view data);

    static Reply Refusal(const ApiError& error);

private:
    Services _services;
    Database _database;
    FilePieces _filePieces;
    Translations _translations;
};

}  // namespace velmora::server
