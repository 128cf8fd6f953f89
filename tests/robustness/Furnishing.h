#pragma once

#include "harness/Journey.h"

namespace velmora {

/// Puts one of each kind of entity into the open map, all within sight: some in containers, some as objectives.
void Furnish(Journey& game);

/// Logged errors that contain one of these no longer fail the test. Unlike expected ones, they need not come.
void TolerateErrors(std::vector<std::string> texts);

}  // namespace velmora
