#pragma once

#include <cstddef>
#include <functional>

namespace velmora::bake {

/// Calls `job` with every index below `count`, on all cores, and passes on an exception if a job throws.
void ParallelFor(size_t count, const std::function<void(size_t)>& job);

}  // namespace velmora::bake
