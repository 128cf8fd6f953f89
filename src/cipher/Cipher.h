#pragma once

#include <optional>
#include <string>
#include <string_view>

/// What the game and the server need to agree on to exchange encrypted text. Bytes travel in strings.
namespace velmora::cipher {

inline constexpr std::size_t KEY_SIZE = 32;
inline constexpr std::size_t VECTOR_SIZE = 16;

std::string Sha256(std::string_view bytes);

/// AES-256 in CBC mode with PKCS#7 padding, under the first `KEY_SIZE` bytes of the key.
/// A shorter key, or a vector that is not `VECTOR_SIZE` bytes long, throws `std::invalid_argument`.
std::string Encrypt(std::string_view plain, std::string_view key, std::string_view vector);
/// Undoes `Encrypt`; nothing if the length or the padding is wrong.
std::optional<std::string> Decrypt(std::string_view encrypted, std::string_view key, std::string_view vector);

/// The standard alphabet, padded, on one line.
std::string ToBase64(std::string_view bytes);
std::optional<std::string> FromBase64(std::string_view text);

/// Two lower-case digits for each byte.
std::string ToHex(std::string_view bytes);
std::optional<std::string> FromHex(std::string_view text);

}  // namespace velmora::cipher
