#pragma once

#include <filesystem>

#include "bake/Cache.h"
#include "bake/picture/Image.h"

namespace velmora::bake {

/// Every drawing below a folder, stacked up from its baked layers in the default tints, with its name and pivot.
/// The palette is the one of the content folder that holds it.
Image DrawContactSheet(const std::filesystem::path& folder, const Cache& cache);

}  // namespace velmora::bake
