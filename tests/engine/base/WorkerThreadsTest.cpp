/*
 * Checks that a job given to Run is carried out by the calling thread and the workers together and
 * is over when Run returns. Run passes each call a thread number, where 0 is the calling thread,
 * and the calls share items out through an atomic counter. The last test renders with changing
 * thread counts and expects the engine to keep one set of workers throughout.
 */
#include <array>
#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include "engine/base/WorkerThreads.h"
#include "engine/render/RenderQueue.h"
#include "engine/render/RenderTest.h"
#include "support/RecordedFrame.h"

namespace velmora {
namespace {

TEST(WorkerThreads, ShareEveryJobOutAndFinishItBeforeRunReturns) {
    constexpr int WORKERS = 3;
    constexpr std::size_t ITEMS = 500;
    constexpr int ROUNDS = 300;
    WorkerThreads workers(WORKERS);
    ASSERT_EQ(workers.Count(), WORKERS);
    // Plain integers are enough, because the counter gives an item to one thread per round and Run
    // ends a round before the next begins.
    std::vector<int> done(ITEMS);
    std::array<std::size_t, WORKERS + 1> byThread{};
    for (int round = 0; round < ROUNDS; ++round) {
        std::atomic<std::size_t> next = 0;
        std::atomic<std::size_t> finished = 0;
        std::array<std::atomic<std::size_t>, WORKERS + 1> taken{};
        auto work = [&](int thread) {
            // In the first job this thread leaves the items to the workers until one of them has joined in.
            const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
            // The deadline keeps the test from hanging if no worker ever joins in; the check of
            // `byWorkers` then fails instead.
            while (round == 0 && thread == 0 && next.load() == 0 && std::chrono::steady_clock::now() < deadline) {
                std::this_thread::yield();
            }
            for (std::size_t item; (item = next.fetch_add(1)) < ITEMS;) {
                // Long enough that a worker which still works when `Run` returns would be seen.
                volatile int spin = 0;
                while (spin < 200) spin = spin + 1;
                ++done[item];
                taken[thread].fetch_add(1, std::memory_order_relaxed);
                // Released after the item is marked and acquired below, so a full count also makes
                // the marks visible.
                finished.fetch_add(1, std::memory_order_release);
            }
        };
        workers.Run(work);
        ASSERT_EQ(finished.load(std::memory_order_acquire), ITEMS) << "round " << round;
        for (int thread = 0; thread <= WORKERS; ++thread) byThread[thread] += taken[thread].load();
    }
    for (std::size_t item = 0; item < ITEMS; ++item) ASSERT_EQ(done[item], ROUNDS) << item;
    std::size_t byWorkers = 0;
    for (int thread = 1; thread <= WORKERS; ++thread) byWorkers += byThread[thread];
    EXPECT_GT(byWorkers, 0u);
}

TEST(WorkerThreads, WithoutWorkersRunAJobOnTheCallingThreadAlone) {
    WorkerThreads none(0);
    std::vector<int> calls;
    auto work = [&](int thread) { calls.push_back(thread); };
    none.Run(work);
    EXPECT_EQ(calls, std::vector{0});
}

class EngineWorkersTest : public RenderTest {};

TEST_F(EngineWorkersTest, AreOneSetWhateverNumberOfThreadsAViewIsSharedOutFor) {
    for (int index = 0; index < 200; ++index) AddSquare(RED, {index * 0.04f - 4, 0, 0});
    WorkerThreads& first = EngineWorkers::Get().Threads();
    ASSERT_EQ(first.Count(), EngineWorkers::DefaultCount());
    // The numbers rise, fall and repeat, so a set rebuilt to fit any of them would show in the
    // address or the count.
    for (const int threads : {2, 4, 1, 3, RenderQueue::MOST_THREADS, 2}) {
        SCOPED_TRACE(threads);
        EXPECT_FALSE(RecordedFrame::On(threads, 0).vertexBytes.empty());
        WorkerThreads& now = EngineWorkers::Get().Threads();
        EXPECT_EQ(&now, &first);
        EXPECT_EQ(now.Count(), EngineWorkers::DefaultCount());
    }
}

}  // namespace
}  // namespace velmora
