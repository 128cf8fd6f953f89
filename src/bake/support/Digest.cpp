/*
 * Chains SHA-256 over the inputs: each step hashes the previous hex digest followed by the new
 * input, so their order matters.
 */
#include "bake/support/Digest.h"

#include <array>
#include <stdexcept>

#include <fmt/format.h>
#include <openssl/sha.h>

namespace velmora::bake {

Digest::Digest(std::initializer_list<std::string_view> inputs) : _hex(HEX_LENGTH, '0') {
    for (const auto input : inputs) Add(input);
}

Digest& Digest::Add(std::string_view input) {
    // The digest in front has a fixed length, so "ab", "c" and "a", "bc" give different results.
    _hex += input;
    std::array<unsigned char, SHA256_DIGEST_LENGTH> hash{};
    if (!SHA256(reinterpret_cast<const unsigned char*>(_hex.data()), _hex.size(), hash.data())) {
        throw std::runtime_error("SHA-256 is not available");
    }
    _hex = fmt::format("{:02x}", fmt::join(hash, ""));
    return *this;
}

}  // namespace velmora::bake
