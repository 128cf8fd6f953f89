#include "engine/base/Chunks.h"

#include <atomic>
#include <cstdint>
#include <mutex>

#include "engine/base/PlainBlocks.h"
#include "engine/base/Slabs.h"

namespace velmora::inline engine::Chunks {

#ifdef VELMORA_PLAIN_BLOCKS

void* Take(std::size_t size) {
    return ::operator new(size);
}

void Give(void* block, std::size_t size) noexcept {
    ::operator delete(block, size);
}

std::size_t WaitingCount() {
    return 0;
}

#else

namespace {

constexpr std::size_t STEP = alignof(std::max_align_t);
/// Chunks are asked of the system a slab at a time.
constexpr std::size_t PER_SLAB = Slabs::SIZE / SIZE;

/// The start of every chunk.
struct Header {
    /// The blocks that are out, less the blocks given back; while the chunk is being cut, `CUTTING` more, less those
    /// that its cutter has taken and not yet added.
    std::atomic<std::uint32_t> live;
    Header* next;
};

constexpr std::size_t HEADER = (sizeof(Header) + STEP - 1) / STEP * STEP;
constexpr std::uint32_t CUTTING = std::uint32_t{1} << 31;
static_assert((SIZE - HEADER) / STEP < CUTTING);

/// The chunks that wait. Never destroyed: static objects may give blocks back at exit in any order.
struct Pool {
    std::mutex guard;
    Header* first = nullptr;
    std::size_t count = 0;
};

Pool& ThePool() {
    static auto* const pool = new Pool;
    return *pool;
}

Header* HeaderOf(void* block) {
    return reinterpret_cast<Header*>(reinterpret_cast<std::uintptr_t>(block) & ~(std::uintptr_t{SIZE} - 1));
}

void Release(Header* chunk) noexcept {
    Pool& pool = ThePool();
    const std::scoped_lock lock(pool.guard);
    chunk->next = pool.first;
    pool.first = chunk;
    ++pool.count;
}

Header* Acquire() {
    Pool& pool = ThePool();
    const std::scoped_lock lock(pool.guard);
    if (!pool.first) {
        // A frame that walks the objects of a large map would otherwise read from thousands of small pages.
        std::byte* const slab = Slabs::Take();
        for (std::size_t index = PER_SLAB; index-- > 0;) {
            auto* const chunk = reinterpret_cast<Header*>(slab + index * SIZE);
            chunk->next = pool.first;
            pool.first = chunk;
        }
        pool.count += PER_SLAB;
    }
    Header* const chunk = pool.first;
    pool.first = chunk->next;
    --pool.count;
    return chunk;
}

/// The chunk that this thread cuts from.
struct Cutter {
    Header* chunk = nullptr;
    std::byte* next = nullptr;
    std::uint32_t taken = 0;
    bool retiresAtExit = false;
};

constinit thread_local Cutter cutter;

void Retire(Cutter& from) noexcept {
    if (!from.chunk) return;
    const std::uint32_t bias = CUTTING - from.taken;
    if (from.chunk->live.fetch_sub(bias, std::memory_order_acq_rel) == bias) Release(from.chunk);
    from.chunk = nullptr;
    from.next = nullptr;
}

struct RetireAtExit {
    ~RetireAtExit() { Retire(cutter); }
};

void StartChunk() {
    if (!cutter.retiresAtExit) {
        cutter.retiresAtExit = true;
        static thread_local RetireAtExit retire;
        (void)retire;
    }
    Retire(cutter);
    Header* const chunk = Acquire();
    new (&chunk->live) std::atomic<std::uint32_t>(CUTTING);
    cutter.chunk = chunk;
    cutter.next = reinterpret_cast<std::byte*>(chunk) + HEADER;
    cutter.taken = 0;
}

}  // namespace

void* Take(std::size_t size) {
    if (size == 0 || size > LARGEST) return ::operator new(size);
    size = (size + STEP - 1) / STEP * STEP;
    if (!cutter.chunk || reinterpret_cast<std::byte*>(cutter.chunk) + SIZE - cutter.next < std::ptrdiff_t(size)) {
        StartChunk();
    }
    std::byte* const block = cutter.next;
    cutter.next += size;
    ++cutter.taken;
    return block;
}

void Give(void* block, std::size_t size) noexcept {
    if (!block) return;
    if (size == 0 || size > LARGEST) return ::operator delete(block, size);
    Header* const chunk = HeaderOf(block);
    const std::uint32_t left = chunk->live.fetch_sub(1, std::memory_order_acq_rel) - 1;
    if (left == 0) {
        Release(chunk);
    } else if (chunk == cutter.chunk && left == CUTTING - cutter.taken) {
        // The chunk that is being cut is empty: it starts over, rather than leave its front unused.
        chunk->live.store(CUTTING, std::memory_order_relaxed);
        cutter.next = reinterpret_cast<std::byte*>(chunk) + HEADER;
        cutter.taken = 0;
    }
}

std::size_t WaitingCount() {
    Pool& pool = ThePool();
    const std::scoped_lock lock(pool.guard);
    return pool.count;
}

#endif

}  // namespace velmora::inline engine::Chunks
