#pragma once

#include <map>
#include <string>

namespace velmora::bake {

/// The colours of `palette.json`, as `#rrggbb` by name.
using Palette = std::map<std::string, std::string>;

Palette ParsePalette(const std::string& json);

}  // namespace velmora::bake
