/*
 * Serves two kinds of encrypted request, one that reads a stored translation record and one that
 * writes it. Both pass through Read, which decrypts the text, checks its token and splits it into
 * map, language and an optional record. Whether a record is present decides which of the two calls
 * accepts the request.
 */
#include "server/Translations.h"

#include "cipher/Cipher.h"
#include "server/Secrets.h"
#include "server/storage/Database.h"

namespace velmora::server {
namespace {

constexpr const char* ACCEPTED = "0";
constexpr std::string_view VERSION_ITEM = "{0}";
constexpr std::size_t MAX_NAME_LENGTH = 128;

/// Cuts `{name}` from the front; empty if there is none.
std::string TakeName(std::string_view& items) {
    const std::size_t close = items.find('}');
    // Without a closing brace `close` is npos, which is also above the limit, so one test covers
    // both. `{map}{en}` has its first closing brace at 4, which gives `map` and leaves `{en}`.
    if (!items.starts_with('{') || close > MAX_NAME_LENGTH) return "";
    std::string name(items.substr(1, close - 1));
    items.remove_prefix(close + 1);
    return name;
}

}  // namespace

Translations::Translations(Database& database, std::optional<TranslationSecrets> secrets)
    : _database(database), _secrets(std::move(secrets)) {}

std::string Translations::Fetch(std::string_view data) {
    const auto request = Read(data);
    if (!request || request->record) return REFUSED;

    const Transaction transaction(_database);
    const auto record = _database.Find("SELECT record FROM translations WHERE map = ? AND language = ?",
                                       {request->map, request->language});
    return record ? ACCEPTED + *record : REFUSED;
}

std::string Translations::Store(std::string_view data) {
    const auto request = Read(data);
    if (!request || !request->record) return REFUSED;

    Transaction transaction(_database);
    _database.Change("INSERT OR REPLACE INTO translations (map, language, record) VALUES (?, ?, ?)",
                     {request->map, request->language, Blob{*request->record}});
    transaction.Commit();
    return ACCEPTED;
}

std::optional<Translations::Request> Translations::Read(std::string_view data) const {
    if (!_secrets) return std::nullopt;
    const std::string encrypted = cipher::FromBase64(data).value_or("");
    // A failed decryption becomes an empty text, which cannot end in `{0}` and so is refused
    // below.
    const std::string plain = cipher::Decrypt(encrypted, _secrets->key, _secrets->vector).value_or("");

    std::string_view items = plain;
    if (!SecretsMatch(items.substr(0, _secrets->token.size()), _secrets->token)) return std::nullopt;
    items.remove_prefix(_secrets->token.size());
    if (!items.ends_with(VERSION_ITEM)) return std::nullopt;
    items.remove_suffix(VERSION_ITEM.size());

    // Braced initializers run in order, so the map is cut off before the language.
    Request request{.map = TakeName(items), .language = TakeName(items)};
    if (request.map.empty() || request.language.empty()) return std::nullopt;
    if (items.empty()) return request;

    // The record may hold braces of its own, so it is whatever remains.
    if (!items.starts_with('{') || !items.ends_with('}')) return std::nullopt;
    // `{a{b}}` gives `a{b}`. `{}` gives an empty record, which still makes the request a store.
    request.record = items.substr(1, items.size() - 2);
    return request;
}

}  // namespace velmora::server
