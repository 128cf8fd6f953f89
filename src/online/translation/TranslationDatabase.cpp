/*
 * Fetches and stores translated map records on a web server. Both public requests pass their items
 * to SendWebRequest, which joins them behind a token, encrypts the whole and posts it as one form
 * field. An answer succeeds if its body starts with "0", and that character stays in the text for
 * the caller to skip. When the settings are incomplete or the request fails, the text holds the
 * reason instead.
 */
#include "online/translation/TranslationDatabase.h"

#include "cipher/Cipher.h"
#include "core/storage/SerializationHelper.h"
#include "engine/net/Http.h"
#include "engine/text/Utf8.h"
#include "online/backend/OnlineSettings.h"

namespace velmora {
namespace {

using namespace SerializationHelper;

// Fetching and uploading both go through here, so a record is looked up under the same spelling it
// was stored under: "EN" becomes "en".
std::string AsServerLanguage(std::string_view languageCode) {
    return Utf8::Lower(Trim(languageCode, "-"));
}

std::string HostOf(std::string address) {
    constexpr std::string_view SCHEME_END = "://";
    // The scheme has to go first, since the colon in it would otherwise end the host below and
    // leave just "http".
    if (const std::size_t at = address.find(SCHEME_END); at != std::string::npos) {
        address.erase(0, at + SCHEME_END.size());
    }
    return address.substr(0, address.find_first_of(":/"));
}

}  // namespace

Task<TranslationDatabase::Answer> TranslationDatabase::FetchCachedTranslation(std::string mapId,
                                                                              std::string_view languageCode) {
    // The language view is copied into a string before the request starts, so it need not outlive
    // this call.
    return SendWebRequest(RequestTranslation, {std::move(mapId), AsServerLanguage(languageCode)});
}

Task<TranslationDatabase::Answer> TranslationDatabase::UploadTranslation(std::string mapId,
                                                                         std::string_view languageCode,
                                                                         std::string serializedTranslation) {
    return SendWebRequest(CacheTranslation,
                          {std::move(mapId), AsServerLanguage(languageCode), std::move(serializedTranslation)});
}

bool TranslationDatabase::IsWarning(std::string_view reply) {
    const std::string host = HostOf(OnlineSettings::TranslationUrl());
    // An empty host would be found in every reply, so without an address nothing counts as a
    // warning.
    return !host.empty() && reply.find(host) != std::string_view::npos;
}

Task<TranslationDatabase::Answer> TranslationDatabase::SendWebRequest(std::string_view page,
                                                                      std::vector<std::string> items) {
    std::string address = OnlineSettings::TranslationUrl();
    const std::string vector = cipher::FromHex(OnlineSettings::TranslationVector()).value_or("");
    // A vector that cannot be read from hex ends up empty and fails the size test, so nothing is
    // encrypted or sent with one of the wrong length.
    if (address.empty() || vector.size() != cipher::VECTOR_SIZE) co_return {false, "No translation server is set"};

    // The version goes last: map "7" in "en" gives the token followed by {7}{en}{0}.
    items.emplace_back(CURRENT_DATABASE_VERSION);
    std::string plain = OnlineSettings::TranslationToken();
    for (const std::string& item : items) plain += "{" + item + "}";
    // The hash turns a passphrase of any length into a key of fixed length.
    const std::string key = cipher::Sha256(OnlineSettings::TranslationPassphrase());
    const HttpFields form = {{"data", cipher::ToBase64(cipher::Encrypt(plain, key, vector))}};

    // The page name is appended as it is, so the address in the settings must end with the
    // separator, such as a slash.
    HttpRequest request = HttpRequest::Form(address.append(page), form);
    request.totalTimeout = OnlineSettings::LongestWait();
    HttpResponse response = co_await Http::Fetch(std::move(request));
    if (!response.Succeeded()) co_return {false, response.Outcome()};
    // Braces evaluate from left to right, so the first character is tested before the body is
    // moved away.
    co_return {response.body.starts_with('0'), std::move(response.body)};
}

}  // namespace velmora
