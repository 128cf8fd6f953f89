#pragma once

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <thread>
#include <vector>

namespace velmora::inline engine {

/// A few threads that stay for as long as it does, and run the parts of one job at a time beside the thread that
/// hands it over. They touch nothing but what a part gives them, and allocate nothing to take a job.
class WorkerThreads {
public:
    explicit WorkerThreads(int count);
    ~WorkerThreads();
    WorkerThreads(const WorkerThreads&) = delete;
    WorkerThreads& operator=(const WorkerThreads&) = delete;

    /// The threads besides the caller's.
    int Count() const { return static_cast<int>(_threads.size()); }

    /// Calls `part(0)` to `part(parts - 1)`, one on each worker and the first and any beyond their number on this
    /// thread, and returns once every part has returned. A part must not throw.
    template <class Part>
    void Run(int parts, Part& part) {
        RunErased(parts, [](void* context, int index) { (*static_cast<Part*>(context))(index); }, &part);
    }

private:
    using Call = void (*)(void*, int);

    void RunErased(int parts, Call call, void* context);
    void Serve(int index);

    std::vector<std::thread> _threads;
    /// Counts the jobs handed over, and wakes the workers.
    std::atomic<std::uint32_t> _job = 0;
    /// The workers that have not yet finished the current job.
    std::atomic<int> _working = 0;
    bool _isStopping = false;
    int _parts = 0;
    Call _call = nullptr;
    void* _context = nullptr;
};

}  // namespace velmora::inline engine
