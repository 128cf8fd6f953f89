/*
 * Builds the server's settings from environment variables. A variable that is unset or empty
 * leaves its default, and one that cannot be used throws, naming the variable. The translation
 * secrets are the exception: they come all three together or not at all.
 */
#include "server/Settings.h"

#include <cstdlib>
#include <stdexcept>

#include "cipher/Cipher.h"

namespace velmora::server {
namespace {

constexpr std::size_t TOKEN_LENGTH = 105;
/// A century, far from where adding it to a time would overflow.
constexpr long long MAX_SECONDS = 100LL * 365 * 86'400;
/// Far more than the server ever has open.
constexpr long long MAX_CONNECTIONS = 1'000'000;

std::string Variable(const char* name) {
    const char* value = std::getenv(name);
    // getenv returns null for an unset variable, which must not reach std::string. Unset and empty
    // look the same from here on.
    return value ? value : "";
}

std::optional<TranslationSecrets> ReadTranslationSecrets() {
    const std::string token = Variable("VELMORA_TRANSLATION_TOKEN");
    const std::string passphrase = Variable("VELMORA_TRANSLATION_PASSPHRASE");
    const std::string hexVector = Variable("VELMORA_TRANSLATION_VECTOR");
    // As soon as one of the three is set, all must be valid: a token alone gets past its own check
    // and then fails on the passphrase.
    if (token.empty() && passphrase.empty() && hexVector.empty()) return std::nullopt;

    if (token.size() != TOKEN_LENGTH) throw std::runtime_error("VELMORA_TRANSLATION_TOKEN must have 105 characters");
    if (passphrase.empty()) throw std::runtime_error("VELMORA_TRANSLATION_PASSPHRASE is not set");
    // Text that is not hex becomes an empty vector, so the size check below reports it with the
    // same message as a wrong length.
    const std::string vector = cipher::FromHex(hexVector).value_or("");
    if (vector.size() != cipher::VECTOR_SIZE) {
        throw std::runtime_error("VELMORA_TRANSLATION_VECTOR must be 32 hex digits");
    }
    // Hashing gives a key of 32 bytes, however long the passphrase is.
    return TranslationSecrets{.token = token, .key = cipher::Sha256(passphrase), .vector = vector};
}

/// Leaves the default when the variable is not set.
void ReadWholeNumber(const char* name, long long most, const char* unit, long long& number) {
    const std::string text = Variable(name);
    if (text.empty()) return;
    std::size_t end = 0;
    long long value = 0;
    try {
        value = std::stoll(text, &end);
    } catch (const std::logic_error&) {
        // std::stoll throws for text without a number and for one out of range, both of them logic
        // errors. As the text is not empty here, an end of 0 makes the check below fail.
        end = 0;
    }
    // The whole text must have been read: for "90s" the end is 2 and the size 3, so it is refused
    // instead of taken as 90.
    if (end != text.size() || value <= 0 || value > most) {
        throw std::runtime_error(std::string(name) + " must be a whole number of " + unit + ", and more than none");
    }
    number = value;
}

void ReadSeconds(const char* name, std::chrono::seconds& seconds) {
    // Starts from the default, so an unset variable writes the same value back.
    long long count = seconds.count();
    ReadWholeNumber(name, MAX_SECONDS, "seconds", count);
    seconds = std::chrono::seconds(count);
}

}  // namespace

Settings Settings::FromEnvironment() {
    Settings settings{.translation = ReadTranslationSecrets()};
    if (const std::string titleId = Variable("VELMORA_TITLE_ID"); !titleId.empty()) settings.titleId = titleId;
    ReadSeconds("VELMORA_SESSION_SECONDS", settings.sessionLifetime);
    ReadSeconds("VELMORA_LOCK_SECONDS", settings.lockTime);
    ReadSeconds("VELMORA_REQUEST_SECONDS", settings.requestTime);
    // ReadWholeNumber needs a long long to write to, so the count makes a round trip; a value that
    // is read lies between 1 and MAX_CONNECTIONS and survives the cast back.
    auto connections = static_cast<long long>(settings.connectionsPerAddress);
    ReadWholeNumber("VELMORA_CONNECTIONS_PER_ADDRESS", MAX_CONNECTIONS, "connections", connections);
    settings.connectionsPerAddress = static_cast<std::size_t>(connections);
    return settings;
}

}  // namespace velmora::server
