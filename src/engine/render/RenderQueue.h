#pragma once

#include <array>
#include <cstdint>
#include <exception>
#include <memory>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/Service.h"
#include "engine/base/WorkerThreads.h"
#include "engine/render/DrawList.h"

namespace velmora::inline engine {

class Renderer;

/// The enabled renderers, kept in drawing order from one frame to the next.
///
/// A crowded view is recorded in pieces, runs of that order that a few threads record side by side, each into a list
/// of its own; those are then joined in order, and the list ends as it would have had one thread recorded it all.
/// Renderers draw only into the list that they are given and read only themselves, their object and shared assets,
/// and an error that one throws on a worker is reported on the calling thread once all have finished, in drawing order.
class RenderQueue : public Service<RenderQueue> {
public:
    /// The calling thread and the most workers that the engine has.
    static constexpr int MOST_THREADS = EngineWorkers::MOST_WORKERS + 1;
    /// So many pieces for each thread even out what a thread that is held up leaves to the others.
    static constexpr int PIECES_PER_THREAD = 4;
    /// A view is shared out only when it is worth this much work, counted as in `Entry::work` (about 3,000 sprites):
    /// below that, waking the workers and joining the pieces costs more than it saves.
    static constexpr std::uint32_t LEAST_SHARED_WORK = 49152;

    RenderQueue();
    ~RenderQueue();

    std::uint64_t NextSerial() { return _serials++; }
    /// It leaves by itself when it is disabled or destroyed.
    void Add(Renderer& renderer);

    /// Draws those that the list's view shows and whose object layer is in the mask.
    void Draw(DrawList& list, unsigned layerMask);
    /// Has `lead(list)` record what goes before the view, such as the light map and the pass of the view itself, and
    /// then draws as `Draw` does. `lead` must leave the list drawing as `start` draws, whatever it recorded before: the
    /// workers can then record a crowded view while this thread records the lead. It runs on the calling thread, and
    /// must touch no renderer.
    template <class Lead>
    void Draw(DrawList& list, const DrawList& start, unsigned layerMask, Lead& lead) {
        DrawLed(list, start, layerMask,
                {[](void* context, DrawList& into) { (*static_cast<Lead*>(context))(into); }, &lead});
    }
    /// Shares a view out as for that many threads, however many workers the engine has. One records everything on the
    /// calling thread, in one piece.
    void SetThreads(int most, std::uint32_t leastSharedWork = LEAST_SHARED_WORK);

private:
    /// What records the lead of a view.
    struct LeadCall {
        void (*call)(void*, DrawList&) = nullptr;
        void* context = nullptr;
    };

    struct Entry {
        bool operator<(const Entry& other) const;

        int sortingLayer = 0;
        int order = 0;
        float depth = 0;
        /// What drawing it took the last time, in vertices added and a little for looking at it at all: it divides the
        /// order into pieces of even work.
        std::uint32_t work = 0;
        std::uint64_t serial = 0;
        Ref<Renderer> renderer;
        /// Only ever prefetched, and so may dangle.
        std::array<const void*, 2> addresses{};
    };

    /// A stretch of the order that one thread records.
    struct Piece {
        std::size_t begin = 0;
        std::size_t end = 0;
        DrawList segment;
        DrawList::Joint joint;
        std::vector<std::exception_ptr> errors;
    };

    /// What a thread found in its share of the entries.
    struct Share {
        std::uint64_t work = 0;
        bool hasDeparted = false;
    };

    void DrawLed(DrawList& list, const DrawList& start, unsigned layerMask, LeadCall lead);
    WorkerThreads& Workers() const;
    void PrefetchAfter(const Entry& entry) const;
    void Refresh();
    Share RefreshShare(std::size_t begin, std::size_t end);
    void Sort();
    /// Divides the order into pieces of about the same work, and gives how many.
    int PlanPieces();
    /// Without a list of errors, each is reported at once.
    void DrawPiece(DrawList& list, const Piece& piece, const Box& visible, unsigned layerMask,
                   std::vector<std::exception_ptr>* errors);

    std::vector<Entry> _entries;
    std::uint64_t _serials = 0;
    std::uint64_t _totalWork = 0;
    /// The tint of each sorting layer, read once a frame.
    std::vector<Colour> _layerTints;
    std::vector<Piece> _pieces;
    std::vector<Share> _shares;
    int _mostThreads = MOST_THREADS;
    std::uint32_t _leastSharedWork = LEAST_SHARED_WORK;
    /// Whether a view has been worth the engine's workers since the number of threads was set.
    bool _hasWorkers = false;
};

}  // namespace velmora::inline engine
