#include "engine/base/WorkerThreads.h"

#include <algorithm>

namespace velmora::inline engine {
namespace {

/// A job follows the last soon after in a frame, and sleeping and waking again costs more than a short wait.
constexpr int SPINS_BEFORE_SLEEP = 500;

void Relax() {
#if defined(__x86_64__) || defined(__i386__)
    __builtin_ia32_pause();
#endif
}

/// Waits until the atomic no longer holds that value, and gives what it holds then.
template <class T>
T AwaitChange(const std::atomic<T>& value, T old) {
    for (int spin = 0; spin < SPINS_BEFORE_SLEEP; ++spin) {
        if (const T now = value.load(std::memory_order_acquire); now != old) return now;
        Relax();
    }
    T now;
    while ((now = value.load(std::memory_order_acquire)) == old) value.wait(old, std::memory_order_acquire);
    return now;
}

}  // namespace

WorkerThreads::WorkerThreads(int count) {
    _threads.reserve(count);
    for (int index = 1; index <= count; ++index) _threads.emplace_back([this, index] { Serve(index); });
}

WorkerThreads::~WorkerThreads() {
    _isStopping = true;
    _job.fetch_add(1, std::memory_order_release);
    _job.notify_all();
    for (std::thread& thread : _threads) thread.join();
}

void WorkerThreads::RunErased(Call call, void* context) {
    if (_threads.empty()) return call(context, 0);
    _call = call;
    _context = context;
    // None is numbered 0, which stands for no job.
    const std::uint32_t job = std::max<std::uint32_t>(_job.load(std::memory_order_relaxed) + 1, 1);
    _open.store(job);
    _job.store(job, std::memory_order_release);
    _job.notify_all();
    call(context, 0);
    // A worker counts itself in before it looks whether the job is open, and this thread closes the job before it
    // counts them: either the worker sees it closed, or this thread waits for it.
    _open.store(0);
    for (int inside = _inside.load(); inside != 0;) inside = AwaitChange(_inside, inside);
}

void WorkerThreads::Serve(int index) {
    std::uint32_t seen = 0;
    while (true) {
        seen = AwaitChange(_job, seen);
        if (_isStopping) return;
        _inside.fetch_add(1);
        if (_open.load() == seen) _call(_context, index);
        if (_inside.fetch_sub(1) == 1) _inside.notify_one();
    }
}

int EngineWorkers::DefaultCount() {
    return std::clamp(static_cast<int>(std::thread::hardware_concurrency()) - 1, 0, MOST_WORKERS);
}

WorkerThreads& EngineWorkers::Threads() {
    if (!_threads) _threads = std::make_unique<WorkerThreads>(DefaultCount());
    return *_threads;
}

}  // namespace velmora::inline engine
