#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace velmora::bake {

/// The hash of everything that a result depends on: `Digest{"tune 1", source.Read()}`.
class Digest {
public:
    static constexpr size_t HEX_LENGTH = 64;

    Digest(std::initializer_list<std::string_view> inputs);

    Digest& Add(std::string_view input);

    const std::string& Hex() const { return _hex; }

private:
    std::string _hex;
};

}  // namespace velmora::bake
