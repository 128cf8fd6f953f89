#pragma once

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace velmora::server {

/// What the server shares with its games to read and trust their translation requests.
struct TranslationSecrets {
    std::string token;
    std::string key;
    std::string vector;
};

/// How one server is deployed.
struct Settings {
    /// Takes the title id and the translation secrets from the environment. Throws if they are malformed.
    static Settings FromEnvironment();

    std::filesystem::path dataFolder;
    std::string host = "127.0.0.1";
    /// 0 picks a free one.
    int port = 0;
    std::string titleId = "local";
    /// Without them every translation request is refused.
    std::optional<TranslationSecrets> translation;
    /// How long a session ticket and an entity token are taken after the login that gave them out.
    std::chrono::seconds sessionLifetime{86'400};
    /// How long a failed password login, or a request for a recovery mail, counts against its account and address.
    std::chrono::seconds lockTime{900};
    /// How long a client has to send the head of its request, or to begin taking the reply. A body, and a reply, are
    /// given more time by their size.
    std::chrono::seconds requestTime{10};
    /// How many connections one address may have open at once. Behind a proxy every client has the proxy's address.
    std::size_t connectionsPerAddress = 256;
};

}  // namespace velmora::server
