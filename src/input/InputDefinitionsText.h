#pragma once

#include <string_view>

namespace velmora {

/// Every action of the game with its bindings, in the form that docs/input.md describes.
extern const std::string_view INPUT_DEFINITIONS_TEXT;

}  // namespace velmora
