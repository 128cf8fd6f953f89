/*
 * Parses a JSON object of colours by name and throws on the first value of any form but `#rrggbb`.
 */
#include "bake/art/Palette.h"

#include <nlohmann/json.hpp>

namespace velmora::bake {

Palette ParsePalette(const std::string& json) {
    auto palette = nlohmann::json::parse(json).get<Palette>();
    for (const auto& [name, colour] : palette) {
        // `#1a2b3c` passes; `#1A2B3C` and `#abc` throw.
        if (colour.size() != 7 || colour[0] != '#' || colour.find_first_not_of("0123456789abcdef", 1) != colour.npos) {
            throw std::runtime_error("the colour of \"" + name + "\" is not a lower-case #rrggbb");
        }
    }
    return palette;
}

}  // namespace velmora::bake
