#include "engine/render/RenderQueue.h"

#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"
#include "engine/render/SortingLayers.h"

namespace velmora::inline engine {
namespace {

/// When entries are further out of place than this on average, sorting afresh is quicker than moving each.
constexpr std::ptrdiff_t MOST_STEPS_PER_ENTRY = 8;
constexpr std::ptrdiff_t PREFETCH_DISTANCE = 12;
constexpr int CACHE_LINE = 64;

}  // namespace

bool RenderQueue::Entry::operator<(const Entry& other) const {
    if (sortingLayer != other.sortingLayer) return sortingLayer < other.sortingLayer;
    if (order != other.order) return order < other.order;
    return depth != other.depth ? depth > other.depth : serial < other.serial;
}

void RenderQueue::Add(Renderer& renderer) {
    if (std::exchange(renderer._isQueued, true)) return;
    // Nothing else clears out the departed while no frame is drawn.
    if (_entries.size() == _entries.capacity()) {
        Refresh();
        _entries.reserve(2 * _entries.size());
    }
    _entries.push_back(
        {.serial = renderer._serial, .renderer = &renderer, .addresses = {&renderer, &renderer.Object()}});
}

void RenderQueue::Draw(DrawList& list, unsigned layerMask) {
    Refresh();
    Sort();
    const Box visible = list.VisibleArea();
    std::optional<int> sortingLayer;
    for (const Entry& entry : _entries) {
        PrefetchAfter(entry);
        Renderer& renderer = *entry.renderer;
        if (!(layerMask >> renderer.Object().Layer() & 1) || !renderer.Bounds().Overlaps(visible)) continue;
        if (std::exchange(sortingLayer, entry.sortingLayer) != entry.sortingLayer)
            list.SetTint(SortingLayers::TintOf(entry.sortingLayer));
        Guarded([&] { renderer.Draw(list); });
    }
    list.SetTint(Colour::WHITE);
}

// Drawing order has nothing to do with the order in memory, and waiting for that was most of a frame's work.
void RenderQueue::PrefetchAfter(const Entry& entry) const {
    if (std::to_address(_entries.end()) - &entry <= PREFETCH_DISTANCE) return;
    for (const void* address : (&entry)[PREFETCH_DISTANCE].addresses) {
        for (int line = 0; line < 3; ++line) __builtin_prefetch(static_cast<const char*>(address) + line * CACHE_LINE);
    }
}

void RenderQueue::Refresh() {
    bool hasDeparted = false;
    for (Entry& entry : _entries) {
        PrefetchAfter(entry);
        Renderer* renderer = entry.renderer;
        if (!renderer || !renderer->IsActiveAndEnabled()) {
            if (renderer) renderer->_isQueued = false;
            entry.renderer = nullptr;
            hasDeparted = true;
            continue;
        }
        entry.sortingLayer = renderer->_sortingLayer;
        entry.order = renderer->_order;
        // A depth that is not a number would leave the entries without an order.
        entry.depth = std::isnan(renderer->Position().z) ? 0 : renderer->Position().z;
    }
    if (hasDeparted) std::erase_if(_entries, [](const Entry& entry) { return !entry.renderer; });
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
