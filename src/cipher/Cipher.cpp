/*
 * Wraps OpenSSL's SHA-256 and AES-256 in CBC mode, and turns bytes into Base64 or hex text and
 * back. Encryption and decryption share one routine that differs only in direction. Input that
 * can't be decoded or decrypted gives an empty optional, while a key or vector of the wrong size
 * throws.
 */
#include "cipher/Cipher.h"

#include <charconv>
#include <memory>
#include <stdexcept>

#include <openssl/evp.h>
#include <openssl/sha.h>

namespace velmora::cipher {
namespace {

constexpr std::size_t BLOCK_SIZE = 16;
constexpr std::string_view BASE64_ALPHABET = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

enum class EDirection { Decrypt = 0, Encrypt = 1 };

const unsigned char* In(std::string_view bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

unsigned char* Out(std::string& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}

std::optional<std::string> RunAes(EDirection direction, std::string_view input, std::string_view key,
                                  std::string_view vector) {
    // A longer key is accepted, but AES-256 reads only its first 32 bytes.
    if (key.size() < KEY_SIZE) throw std::invalid_argument("The cipher needs a key of 32 bytes");
    if (vector.size() != VECTOR_SIZE) throw std::invalid_argument("The cipher needs a vector of 16 bytes");

    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);
    // Padding adds 1 to 16 bytes, so 16 bytes of plain text become 32 and need the extra block.
    std::string output(input.size() + BLOCK_SIZE, '\0');
    int body = 0;
    int tail = 0;
    const bool done = context &&
                      EVP_CipherInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, In(key), In(vector),
                                        static_cast<int>(direction)) &&
                      EVP_CipherUpdate(context.get(), Out(output), &body, In(input), static_cast<int>(input.size())) &&
                      EVP_CipherFinal_ex(context.get(), Out(output) + body, &tail);
    // When decrypting, this is also the way out for a length that is no multiple of 16 and for bad
    // padding.
    if (!done) return std::nullopt;
    output.resize(body + tail);
    return output;
}

}  // namespace

std::string Sha256(std::string_view bytes) {
    std::string digest(SHA256_DIGEST_LENGTH, '\0');
    if (!SHA256(In(bytes), bytes.size(), Out(digest))) throw std::runtime_error("SHA-256 is not available");
    return digest;
}

std::string Encrypt(std::string_view plain, std::string_view key, std::string_view vector) {
    auto encrypted = RunAes(EDirection::Encrypt, plain, key, vector);
    if (!encrypted) throw std::runtime_error("AES-256 is not available");
    return std::move(*encrypted);
}

std::optional<std::string> Decrypt(std::string_view encrypted, std::string_view key, std::string_view vector) {
    return RunAes(EDirection::Decrypt, encrypted, key, vector);
}

std::string ToBase64(std::string_view bytes) {
    // Four characters for every three bytes begun, plus the zero that OpenSSL appends: 5 bytes
    // need 8 + 1, and the resize then cuts the zero off.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(Out(text), In(bytes), static_cast<int>(bytes.size())));
    return text;
}

std::optional<std::string> FromBase64(std::string_view text) {
    // OpenSSL accepts padding anywhere and decodes it as zeros.
    const std::size_t digits = std::min(text.find_first_not_of(BASE64_ALPHABET), text.size());
    const std::string_view padding = text.substr(digits);
    // What follows the digits may be nothing, "=" or "==", as these are the beginnings of "==".
    if (text.size() % 4 != 0 || !std::string_view("==").starts_with(padding)) return std::nullopt;

    std::string bytes(text.size() / 4 * 3, '\0');
    if (EVP_DecodeBlock(Out(bytes), In(text), static_cast<int>(text.size())) < 0) return std::nullopt;
    // OpenSSL counts padding as decoded bytes: "QUI=" gives three, of which the last is dropped to
    // leave "AB".
    bytes.resize(bytes.size() - padding.size());
    return bytes;
}

std::string ToHex(std::string_view bytes) {
    constexpr std::string_view DIGITS = "0123456789abcdef";
    std::string text;
    // The bytes are read as unsigned, since a negative value would index outside the digits; 175
    // gives 10 and 15, hence "af".
    for (const unsigned char byte : bytes) text += {DIGITS[byte / 16], DIGITS[byte % 16]};
    return text;
}

std::optional<std::string> FromHex(std::string_view text) {
    if (text.size() % 2 != 0) return std::nullopt;
    std::string bytes(text.size() / 2, '\0');
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const char* pair = text.data() + 2 * i;
        // Parsing stops at the first character that is no hex digit, so "4g" ends one short and is
        // refused. Capital digits are accepted.
        if (std::from_chars(pair, pair + 2, Out(bytes)[i], 16).ptr != pair + 2) return std::nullopt;
    }
    return bytes;
}

}  // namespace velmora::cipher
