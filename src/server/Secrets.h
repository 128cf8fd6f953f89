#pragma once

#include <string>
#include <string_view>

namespace velmora::server {

/// Sixteen random upper-case hex digits, the form of player and entity ids.
std::string NewPlayerId();
std::string NewUuid();
/// 256 random bits in hex.
std::string NewToken();

/// What is stored in place of a token or device id, so that a copy of the database lets nobody in.
std::string DigestOf(std::string_view secret);
/// Takes the same time wherever the two differ.
bool SecretsMatch(std::string_view left, std::string_view right);

/// A salted Argon2id hash that names its own parameters.
std::string HashPassword(std::string_view password);
bool PasswordMatches(std::string_view password, const std::string& hash);

}  // namespace velmora::server
