#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <thread>
#include <vector>

#include "engine/base/Service.h"

namespace velmora::inline engine {

/// A few threads that stay for as long as it does, and help with one job at a time beside the thread that hands it
/// over. They touch nothing but what the job gives them, and allocate nothing to take one.
class WorkerThreads {
public:
    explicit WorkerThreads(int count);
    ~WorkerThreads();
    WorkerThreads(const WorkerThreads&) = delete;
    WorkerThreads& operator=(const WorkerThreads&) = delete;

    /// The threads besides the caller's.
    int Count() const { return static_cast<int>(_threads.size()); }

    /// Calls `work(0)` on this thread, and `work(1)` to `work(Count())` on the workers that are free to join in before
    /// it is over. `work` takes what there is to do from a count that its calls share, so that it matters little how
    /// many join in, and a worker that waits for a core holds nobody up. It returns once this thread's call has
    /// returned and every worker that joined in has finished. `work` must not throw.
    template <class Work>
    void Run(Work& work) {
        RunErased([](void* context, int index) { (*static_cast<Work*>(context))(index); }, &work);
    }

private:
    using Call = void (*)(void*, int);

    void RunErased(Call call, void* context);
    void Serve(int index);

    std::vector<std::thread> _threads;
    /// Counts the jobs handed over, and wakes the workers.
    std::atomic<std::uint32_t> _job = 0;
    /// The job that workers may still join, or none.
    std::atomic<std::uint32_t> _open = 0;
    /// The workers that are looking at a job or working on it.
    std::atomic<int> _inside = 0;
    /// A worker that has yet to see the last job may look at it while the threads are being stopped.
    std::atomic<bool> _isStopping = false;
    Call _call = nullptr;
    void* _context = nullptr;
};

/// The engine's workers, which its jobs share rather than each making threads of their own: one set for as long as the
/// engine runs, however many threads a job could use, so that no thread ends and takes what it holds along. They are
/// made when a job first asks for them, so that a program that never has one worth them makes none.
class EngineWorkers : public Service<EngineWorkers> {
public:
    /// Beside the calling thread, which leaves a software rasteriser most of the cores of a large machine.
    static constexpr int MOST_WORKERS = 5;

    /// As many as the machine has cores beside the calling thread's, up to `MOST_WORKERS`.
    static int DefaultCount();

    /// The default number of them. A job that has less to share out leaves the rest of them idle.
    WorkerThreads& Threads();

private:
    std::unique_ptr<WorkerThreads> _threads;
};

}  // namespace velmora::inline engine
