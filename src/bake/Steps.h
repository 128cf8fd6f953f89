#pragma once

#include <string>
#include <vector>

namespace velmora::bake {

struct BakeFolders;

/// Runs every step, and returns a line for each thing that went wrong.
[[nodiscard]] std::vector<std::string> BakeEverything(const BakeFolders& folders);

}  // namespace velmora::bake
