#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/Service.h"

namespace velmora::inline engine {

class DrawList;
class Renderer;

/// The enabled renderers, kept in drawing order from one frame to the next.
class RenderQueue : public Service<RenderQueue> {
public:
    std::uint64_t NextSerial() { return _serials++; }
    /// It leaves by itself when it is disabled or destroyed.
    void Add(Renderer& renderer);

    /// Draws those that the list's view shows and whose object layer is in the mask.
    void Draw(DrawList& list, unsigned layerMask);

private:
    struct Entry {
        bool operator<(const Entry& other) const;

        int sortingLayer = 0;
        int order = 0;
        float depth = 0;
        std::uint64_t serial = 0;
        Ref<Renderer> renderer;
        /// Only ever prefetched, and so may dangle.
        std::array<const void*, 2> addresses{};
    };

    void PrefetchAfter(const Entry& entry) const;
    void Refresh();
    void Sort();

    std::vector<Entry> _entries;
    std::uint64_t _serials = 0;
};

}  // namespace velmora::inline engine
