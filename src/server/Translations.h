#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "server/Settings.h"

namespace velmora::server {

class Database;

/// Keeps one translation record for each map and language, so that only a map's first player has to translate it.
///
/// A request is the Base64 of the encrypted text `token{map}{language}{0}`, with a `{record}` before the `{0}` when it
/// stores one. A reply starts with "0" on success. Every refusal is the same "1", which tells a sender nothing about
/// the cipher.
class Translations {
public:
    static constexpr const char* REFUSED = "1";

    Translations(Database& database, std::optional<TranslationSecrets> secrets);

    std::string Fetch(std::string_view data);
    std::string Store(std::string_view data);

private:
    struct Request {
        std::string map;
        std::string language;
        std::optional<std::string> record;
    };

    std::optional<Request> Read(std::string_view data) const;

    Database& _database;
    std::optional<TranslationSecrets> _secrets;
};

}  // namespace velmora::server
