#pragma once

#include <string>
#include <string_view>

#include "cipher/Cipher.h"

namespace velmora::StringEncrypt {

/// Base64 of AES-256-CBC, without the vector in front. Throws when the key is shorter than 32 bytes.
inline std::string EncryptString(std::string_view plainText, std::string_view key, std::string_view iv) {
    return cipher::ToBase64(cipher::Encrypt(plainText, key, iv));
}

}  // namespace velmora::StringEncrypt
