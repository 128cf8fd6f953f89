#pragma once

#include <algorithm>
#include <chrono>
#include <string>

namespace velmora {

/// Where the online services are, and the secrets shared with them. All come from the environment and are empty when
/// they are not set. None may be logged.
class OnlineSettings {
public:
    /// Without a final "/". A title id alone names the hosted title's address.
    static std::string BackendUrl();
    static bool HasBackend() { return !BackendUrl().empty(); }
    static std::string TitleId() { return Read("VELMORA_TITLE_ID"); }

    static std::string TranslationUrl() { return Read("VELMORA_TRANSLATION_URL"); }
    static std::string TranslationToken() { return Read("VELMORA_TRANSLATION_TOKEN"); }
    static std::string TranslationPassphrase() { return Read("VELMORA_TRANSLATION_PASSPHRASE"); }
    /// In hex.
    static std::string TranslationVector() { return Read("VELMORA_TRANSLATION_VECTOR"); }

    /// Without a final "/".
    static std::string TranslatorUrl() { return ReadAddress("VELMORA_TRANSLATOR_URL"); }
    static std::string TranslatorKey() { return Read("VELMORA_TRANSLATOR_KEY"); }

    /// The longest that any one request to these services may take, but for the upload of a file.
    static std::chrono::seconds LongestWait();
    /// The longest that a login may take. A start-up logs in twice before it goes on offline.
    static std::chrono::seconds LoginWait() { return std::min(LongestWait(), std::chrono::seconds(4)); }

private:
    static std::string Read(const char* variable);
    static std::string ReadAddress(const char* variable);
};

}  // namespace velmora
