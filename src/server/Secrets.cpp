/*
 * Makes random ids and tokens, digests secrets and hashes passwords. Whatever needs libsodium's
 * random numbers or password hashing starts the library first through StartSodium.
 */
#include "server/Secrets.h"

#include <array>
#include <stdexcept>

#include <fmt/format.h>
#include <sodium.h>

#include "cipher/Cipher.h"

namespace velmora::server {
namespace {

void StartSodium() {
    // The static is initialised once, even with several threads calling. sodium_init returns 1 if
    // the library was already started, so only a negative result is a failure.
    static const bool started = sodium_init() >= 0;
    if (!started) throw std::runtime_error("libsodium could not be started");
}

std::string RandomHex(std::size_t byteCount) {
    StartSodium();
    std::string bytes(byteCount, '\0');
    randombytes_buf(bytes.data(), bytes.size());
    return cipher::ToHex(bytes);
}

}  // namespace

std::string NewPlayerId() {
    // The detour through a number gives upper-case digits, and the width of 16 keeps leading zeros
    // that the number drops.
    return fmt::format("{:016X}", std::stoull(RandomHex(8), nullptr, 16));
}

std::string NewUuid() {
    const std::string hex = RandomHex(16);
    const char variant = "89ab"[randombytes_uniform(4)];
    // The form of a version 4 UUID: digit 12 is skipped for the fixed 4, and digit 16 for the
    // variant, one of 8, 9, a or b. That leaves 122 random bits.
    return fmt::format("{}-{}-4{}-{}{}-{}", hex.substr(0, 8), hex.substr(8, 4), hex.substr(13, 3), variant,
                       hex.substr(17, 3), hex.substr(20));
}

std::string NewToken() {
    return RandomHex(32);
}

std::string DigestOf(std::string_view secret) {
    return cipher::ToHex(cipher::Sha256(secret));
}

bool SecretsMatch(std::string_view left, std::string_view right) {
    // sodium_memcmp reads the same length from both, so the sizes must be compared first.
    // Different sizes return at once.
    return left.size() == right.size() && sodium_memcmp(left.data(), right.data(), left.size()) == 0;
}

std::string HashPassword(std::string_view password) {
    StartSodium();
    std::array<char, crypto_pwhash_STRBYTES> hash{};
    if (crypto_pwhash_str_alg(hash.data(), password.data(), password.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                              crypto_pwhash_MEMLIMIT_INTERACTIVE, crypto_pwhash_ALG_ARGON2ID13) != 0) {
        throw std::runtime_error("Not enough memory to hash a password");
    }
    // The hash is zero-terminated text, so this conversion leaves out the padding of the array.
    return hash.data();
}

bool PasswordMatches(std::string_view password, const std::string& hash) {
    StartSodium();
    // Salt and cost are read from the hash itself, so hashes made with other limits still verify.
    return crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) == 0;
}

}  // namespace velmora::server
