/*
 * Sends a batch of texts to the translation service in one JSON request and returns the list it
 * answers with. The result is empty if no address is set, the request fails or the reply holds no
 * list. The length of the list is not compared with the number of texts, so the caller has to do
 * that, as MapTranslationData does when it pairs them.
 */
#include "online/translation/CloudTranslator.h"

#include <nlohmann/json.hpp>

#include "core/util/Log.h"
#include "engine/net/Http.h"
#include "online/backend/OnlineSettings.h"
#include "online/backend/Reply.h"

namespace velmora {

Task<std::optional<std::vector<std::string>>> CloudTranslator::Translate(std::vector<std::string> texts,
                                                                         std::string languageCode) {
    if (OnlineSettings::TranslatorUrl().empty()) {
        Log::PostLog(ESeverity::Info, "GC Translation not started");
        co_return std::nullopt;
    }

    HttpRequest request;
    request.method = EHttpMethod::Post;
    request.url = OnlineSettings::TranslatorUrl() + "/translate";
    request.headers = {{"Content-Type", "application/json"}};
    // The texts travel as one array, and their order is the only link between a text and its
    // translation.
    request.body = ToJsonText({{"q", texts},
                               {"source", "auto"},
                               {"target", languageCode},
                               {"format", "text"},
                               {"api_key", OnlineSettings::TranslatorKey()}});
    request.totalTimeout = OnlineSettings::LongestWait();
    const HttpResponse response = co_await Http::Fetch(std::move(request));
    if (!response.Succeeded()) {
        Log::PostLog(ESeverity::Warning, "GC Translation failed");
        co_return std::nullopt;
    }

    // A successful status does not yet mean a translation, so the reply must also hold a list
    // under this name.
    const Reply translations = Reply::Parse(response.body)["translatedText"];
    if (!translations.IsList()) {
        Log::PostLog(ESeverity::Warning, "Null translation response");
        co_return std::nullopt;
    }
    Log::PostLog(ESeverity::Info, "GC Translation success");
    co_return translations.Texts();
}

}  // namespace velmora
