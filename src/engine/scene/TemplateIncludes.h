#pragma once

#include "engine/data/DataNode.h"

namespace velmora::inline engine {

/// The object with each "include" in it replaced by the included template, overridden by what stands beside it.
Json ExpandIncludes(const DataNode& object);

/// An expanded template with each "$name" replaced by the default that its "parameters" give.
Json WithDefaultParameters(Json expanded);

}  // namespace velmora::inline engine
