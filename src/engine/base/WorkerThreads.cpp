#include "engine/base/WorkerThreads.h"

namespace velmora::inline engine {
namespace {

/// A job follows the last soon after in a frame, and sleeping and waking again costs more than a short wait.
constexpr int SPINS_BEFORE_SLEEP = 2000;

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
    _working.store(Count(), std::memory_order_relaxed);
    _job.fetch_add(1, std::memory_order_release);
    _job.notify_all();
    for (std::thread& thread : _threads) thread.join();
}

void WorkerThreads::RunErased(int parts, Call call, void* context) {
    if (parts <= 1 || _threads.empty()) {
        for (int index = 0; index < parts; ++index) call(context, index);
        return;
    }
    _parts = std::min(parts, Count() + 1);
    _call = call;
    _context = context;
    // Every worker answers every job, so that none still reads the last while the next is being set.
    _working.store(Count(), std::memory_order_relaxed);
    _job.fetch_add(1, std::memory_order_release);
    _job.notify_all();
    call(context, 0);
    for (int index = _parts; index < parts; ++index) call(context, index);
    for (int working = _working.load(std::memory_order_acquire); working != 0;)
        working = AwaitChange(_working, working);
}

void WorkerThreads::Serve(int index) {
    std::uint32_t seen = 0;
    while (true) {
        seen = AwaitChange(_job, seen);
        if (_isStopping) return;
        if (index < _parts) _call(_context, index);
        if (_working.fetch_sub(1, std::memory_order_acq_rel) == 1) _working.notify_one();
    }
}

}  // namespace velmora::inline engine
