#include "server/Settings.h"

#include <cstdlib>
#include <stdexcept>

#include "cipher/Cipher.h"

namespace velmora::server {
namespace {

constexpr std::size_t TOKEN_LENGTH = 105;

std::string Variable(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

std::optional<TranslationSecrets> ReadTranslationSecrets() {
    const std::string token = Variable("VELMORA_TRANSLATION_TOKEN");
    const std::string passphrase = Variable("VELMORA_TRANSLATION_PASSPHRASE");
    const std::string hexVector = Variable("VELMORA_TRANSLATION_VECTOR");
    if (token.empty() && passphrase.empty() && hexVector.empty()) return std::nullopt;

    if (token.size() != TOKEN_LENGTH) throw std::runtime_error("VELMORA_TRANSLATION_TOKEN must have 105 characters");
    if (passphrase.empty()) throw std::runtime_error("VELMORA_TRANSLATION_PASSPHRASE is not set");
    const std::string vector = cipher::FromHex(hexVector).value_or("");
    if (vector.size() != cipher::VECTOR_SIZE) {
        throw std::runtime_error("VELMORA_TRANSLATION_VECTOR must be 32 hex digits");
    }
    return TranslationSecrets{.token = token, .key = cipher::Sha256(passphrase), .vector = vector};
}

}  // namespace

Settings Settings::FromEnvironment() {
    Settings settings{.translation = ReadTranslationSecrets()};
    if (const std::string titleId = Variable("VELMORA_TITLE_ID"); !titleId.empty()) settings.titleId = titleId;
    return settings;
}

}  // namespace velmora::server
