#include "engine/render/RenderQueue.h"

#include <atomic>
#include <thread>

#include "engine/base/Fetch.h"
#include "engine/base/WorkerThreads.h"
#include "engine/render/Renderer.h"
#include "engine/render/SortingLayers.h"

namespace velmora::inline engine {
namespace {

/// When entries are further out of place than this on average, sorting afresh is quicker than moving each.
constexpr std::ptrdiff_t MOST_STEPS_PER_ENTRY = 8;
constexpr std::ptrdiff_t PREFETCH_DISTANCE = 12;
/// Looking at a renderer takes about as long as adding this many vertices.
constexpr std::uint32_t LOOKING_WORK = 12;
/// Fewer renderers than this to a thread are not worth waking it for.
constexpr std::size_t LEAST_SHARE_REFRESHED = 1024;

}  // namespace

bool RenderQueue::Entry::operator<(const Entry& other) const {
    if (sortingLayer != other.sortingLayer) return sortingLayer < other.sortingLayer;
    if (order != other.order) return order < other.order;
    return depth != other.depth ? depth > other.depth : serial < other.serial;
}

RenderQueue::RenderQueue()
    : _mostThreads(std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, MOST_THREADS)) {}

RenderQueue::~RenderQueue() = default;

void RenderQueue::SetThreads(int most, std::uint32_t leastSharedWork) {
    if (std::max(1, most) != _mostThreads) _hasWorkers = false;
    _mostThreads = std::max(1, most);
    _leastSharedWork = leastSharedWork;
}

void RenderQueue::Add(Renderer& renderer) {
    if (std::exchange(renderer._isQueued, true)) return;
    // Nothing else clears out the departed while no frame is drawn.
    if (_entries.size() == _entries.capacity()) {
        Refresh();
        _entries.reserve(2 * _entries.size());
    }
    _entries.push_back({.work = LOOKING_WORK,
                        .serial = renderer._serial,
                        .renderer = &renderer,
                        .addresses = {&renderer, &renderer.Object()}});
}

void RenderQueue::Draw(DrawList& list, unsigned layerMask) {
    auto nothing = [](DrawList&) {};
    Draw(list, list, layerMask, nothing);
}

void RenderQueue::DrawLed(DrawList& list, const DrawList& start, unsigned layerMask, LeadCall lead) {
    Refresh();
    Sort();
    const Box visible = start.VisibleArea();
    if (!_entries.empty()) {
        _layerTints.resize(SortingLayers::Count());
        for (int layer = 0; layer < std::ssize(_layerTints); ++layer) _layerTints[layer] = SortingLayers::TintOf(layer);
    }

    const int count = PlanPieces();
    if (count <= 1) {
        lead.call(lead.context, list);
        DrawPiece(list, _pieces[0], visible, layerMask, nullptr);
    } else {
        _hasWorkers = true;
        WorkerThreads& workers = Workers();
        const std::span<Piece> pieces = std::span(_pieces).first(count);
        for (Piece& piece : pieces) piece.segment.BeginSegment(start);
        // Every thread takes the next piece that nobody has, so that one that waits for memory or for a core, or
        // that meets a heavy renderer, holds the others up little. This thread records the lead and then the first
        // piece, which the workers leave to it, straight into the list, and goes on so for as long as it has had every
        // piece so far: that spares copying them, and is all there is when no worker is free.
        std::atomic<std::size_t> next = 1;
        std::size_t direct = 0;
        std::exception_ptr leadError;
        auto record = [&](int thread) {
            if (thread == 0) {
                try {
                    lead.call(lead.context, list);
                } catch (...) {
                    leadError = std::current_exception();
                    next.store(pieces.size(), std::memory_order_relaxed);
                    return;
                }
                DrawPiece(list, pieces[direct++], visible, layerMask, nullptr);
            }
            for (std::size_t index; (index = next.fetch_add(1, std::memory_order_relaxed)) < pieces.size();) {
                Piece& piece = pieces[index];
                if (thread == 0 && index == direct) {
                    DrawPiece(list, piece, visible, layerMask, nullptr);
                    ++direct;
                } else {
                    DrawPiece(piece.segment, piece, visible, layerMask, &piece.errors);
                }
            }
        };
        workers.Run(record);
        if (leadError) {
            for (Piece& piece : pieces) piece.errors.clear();
            std::rethrow_exception(leadError);
        }
        const std::span<Piece> joined = pieces.subspan(direct);
        for (Piece& piece : joined) piece.joint = list.Join(piece.segment);
        std::atomic<std::size_t> nextCopied = 0;
        auto copy = [&](int) {
            for (std::size_t index; (index = nextCopied.fetch_add(1, std::memory_order_relaxed)) < joined.size();)
                list.CopySegment(joined[index].segment, joined[index].joint);
        };
        if (!joined.empty()) workers.Run(copy);
        for (Piece& piece : joined) {
            for (const std::exception_ptr& error : piece.errors) Guarded([&] { std::rethrow_exception(error); });
            piece.errors.clear();
        }
    }
    list.SetTint(Colour::WHITE);
}

WorkerThreads& RenderQueue::Workers() const {
    return EngineWorkers::Get().Threads();
}

int RenderQueue::PlanPieces() {
    const bool isShared = _mostThreads > 1 && _totalWork >= _leastSharedWork;
    const std::size_t most = isShared ? std::size_t{PIECES_PER_THREAD} * _mostThreads : 1;
    const auto pieces = static_cast<int>(std::clamp<std::size_t>(_entries.size(), 1, most));
    if (std::ssize(_pieces) < pieces) _pieces.resize(pieces);
    _pieces[0].begin = 0;
    std::size_t entry = 0;
    std::uint64_t done = 0;
    for (int piece = 1; piece < pieces; ++piece) {
        const std::uint64_t until = _totalWork * piece / pieces;
        while (entry < _entries.size() && done < until) done += _entries[entry++].work;
        _pieces[piece - 1].end = _pieces[piece].begin = entry;
    }
    _pieces[pieces - 1].end = _entries.size();
    return pieces;
}

void RenderQueue::DrawPiece(DrawList& list, const Piece& piece, const Box& visible, unsigned layerMask,
                            std::vector<std::exception_ptr>* errors) {
    std::optional<int> sortingLayer;
    for (Entry& entry : std::span(_entries).subspan(piece.begin, piece.end - piece.begin)) {
        PrefetchAfter(entry);
        Renderer& renderer = *entry.renderer;
        entry.work = LOOKING_WORK;
        if (!(layerMask >> renderer.Object().Layer() & 1) || !renderer.Bounds().Overlaps(visible)) continue;
        if (std::exchange(sortingLayer, entry.sortingLayer) != entry.sortingLayer) {
            const auto layer = static_cast<std::size_t>(entry.sortingLayer);
            list.SetTint(layer < _layerTints.size() ? _layerTints[layer] : Colour::WHITE);
        }
        const std::size_t before = list.Vertices().size();
        if (errors) {
            try {
                renderer.Draw(list);
            } catch (...) {
                errors->push_back(std::current_exception());
            }
        } else {
            Guarded([&] { renderer.Draw(list); });
        }
        entry.work += static_cast<std::uint32_t>(list.Vertices().size() - before);
    }
}

// Drawing order has nothing to do with the order in memory, and waiting for that was most of a frame's work.
void RenderQueue::PrefetchAfter(const Entry& entry) const {
    if (std::to_address(_entries.end()) - &entry <= PREFETCH_DISTANCE) return;
    for (const void* address : (&entry)[PREFETCH_DISTANCE].addresses) {
        for (std::size_t line = 0; line < 3; ++line) {
            FetchLine(static_cast<const char*>(address) + line * CACHE_LINE);
        }
    }
}

void RenderQueue::Refresh() {
    // A crowded view has the threads look at a share of the renderers each, in their order in the queue.
    const int threads =
        _hasWorkers ? static_cast<int>(std::min<std::size_t>(_mostThreads, _entries.size() / LEAST_SHARE_REFRESHED))
                    : 1;
    _shares.resize(std::max(threads, 1));
    std::atomic<std::size_t> next = 0;
    auto refresh = [&](int) {
        const std::size_t size = _entries.size();
        for (std::size_t share; (share = next.fetch_add(1, std::memory_order_relaxed)) < _shares.size();)
            _shares[share] = RefreshShare(size * share / _shares.size(), size * (share + 1) / _shares.size());
    };
    threads > 1 ? Workers().Run(refresh) : refresh(0);
    bool hasDeparted = false;
    _totalWork = 0;
    for (const Share& share : _shares) {
        hasDeparted |= share.hasDeparted;
        _totalWork += share.work;
    }
    if (hasDeparted) std::erase_if(_entries, [](const Entry& entry) { return !entry.renderer; });
}

RenderQueue::Share RenderQueue::RefreshShare(std::size_t begin, std::size_t end) {
    Share share;
    for (Entry& entry : std::span(_entries).subspan(begin, end - begin)) {
        PrefetchAfter(entry);
        Renderer* renderer = entry.renderer;
        if (!renderer || !renderer->IsActiveAndEnabled()) {
            if (renderer) renderer->_isQueued = false;
            entry.renderer = nullptr;
            share.hasDeparted = true;
            continue;
        }
        entry.sortingLayer = renderer->_sortingLayer;
        entry.order = renderer->_order;
        // A depth that is not a number would leave the entries without an order.
        entry.depth = std::isnan(renderer->Position().z) ? 0 : renderer->Position().z;
        share.work += entry.work;
    }
    return share;
}

void RenderQueue::Sort() {
    std::ptrdiff_t stepsLeft = MOST_STEPS_PER_ENTRY * std::ssize(_entries);
    for (auto entry = std::is_sorted_until(_entries.begin(), _entries.end()); entry != _entries.end(); ++entry) {
        for (auto moved = entry; moved != _entries.begin() && *moved < moved[-1]; --moved, --stepsLeft) {
            std::iter_swap(moved, moved - 1);
        }
        if (stepsLeft < 0) return std::sort(_entries.begin(), _entries.end());
    }
}

}  // namespace velmora::inline engine
