/*
 * Starts at most one worker per core, and each draws its next index from a shared counter, so that
 * slow jobs do not hold up the others.
 */
#include "bake/support/Parallel.h"

#include <algorithm>
#include <atomic>
#include <future>
#include <thread>
#include <vector>

namespace velmora::bake {

void ParallelFor(size_t count, const std::function<void(size_t)>& job) {
    std::atomic<size_t> next = 0;
    const auto work = [&] {
        for (size_t i = next++; i < count; i = next++) job(i);
    };
    const size_t cores = std::max(1U, std::thread::hardware_concurrency());
    std::vector<std::future<void>> workers(std::min(count, cores));
    for (auto& worker : workers) worker = std::async(std::launch::async, work);
    // If this throws, the remaining futures still wait for their workers as they are destroyed,
    // before the counter goes.
    for (auto& worker : workers) worker.get();
}

}  // namespace velmora::bake
