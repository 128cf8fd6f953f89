#pragma once

#include <string>
#include <vector>

#include "bake/catalogue/AtlasStep.h"

namespace velmora::bake {

struct BakeFolders;

/// Runs every step, and returns a line for each thing that went wrong.
[[nodiscard]] std::vector<std::string> BakeEverything(const BakeFolders& folders,
                                                      EUnnumberedSprites unnumbered = EUnnumberedSprites::Fail);

}  // namespace velmora::bake
