/*
 * Fills a string from OpenSSL's generator; zero bytes may occur, so go by its length and not by a
 * terminator.
 */
#include "engine/platform/SecureRandom.h"

#include <stdexcept>

#include <openssl/rand.h>

namespace velmora::inline engine {

std::string SecureRandomBytes(std::size_t count) {
    std::string bytes(count, '\0');
    if (RAND_bytes(reinterpret_cast<unsigned char*>(bytes.data()), static_cast<int>(count)) != 1) {
        throw std::runtime_error("The system gave no random bytes");
    }
    return bytes;
}

}  // namespace velmora::inline engine
