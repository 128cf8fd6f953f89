#pragma once

#include <cstring>
#include <vector>

#include "engine/Engine.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderQueue.h"

namespace velmora {

/// A copy of everything that a recorded frame hands to the graphics card, to compare byte for byte.
struct RecordedFrame {
    struct Pass {
        const Texture* target;
        Colour background;
        std::size_t firstBatch;
        std::size_t batchCount;
        bool operator==(const Pass&) const = default;
    };
    struct Batch {
        const Texture* texture;
        EBlend blend;
        std::optional<Box> clip;
        std::size_t firstVertex;
        std::size_t firstIndex;
        int vertexCount;
        int indexCount;
        bool operator==(const Batch&) const = default;
    };

    /// Records the frame with the world's renderers shared out among that many threads if there is at least that much
    /// work.
    static RecordedFrame On(int threads, std::uint32_t leastSharedWork = RenderQueue::LEAST_SHARED_WORK) {
        RenderQueue::Get().SetThreads(threads, leastSharedWork);
        const DrawList& list = Engine::Get().RecordFrame();
        RecordedFrame frame;
        for (const DrawList::Pass& pass : list.Passes())
            frame.passes.push_back({pass.target.Get(), pass.background, pass.firstBatch, pass.batchCount});
        for (const DrawList::Batch& batch : list.Batches()) {
            frame.batches.push_back({batch.texture.Get(), batch.blend, batch.clip, batch.firstVertex, batch.firstIndex,
                                     batch.vertexCount, batch.indexCount});
        }
        const auto bytes = std::as_bytes(list.Vertices());
        frame.vertexBytes.assign(bytes.begin(), bytes.end());
        frame.indices.assign(list.Indices().begin(), list.Indices().end());
        RenderQueue::Get().SetThreads(RenderQueue::MOST_THREADS);
        return frame;
    }

    bool operator==(const RecordedFrame&) const = default;

    std::vector<Pass> passes;
    std::vector<Batch> batches;
    std::vector<std::byte> vertexBytes;
    std::vector<int> indices;
};

}  // namespace velmora
