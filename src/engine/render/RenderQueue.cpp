#include "engine/render/RenderQueue.h"

#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"
#include "engine/render/SortingLayers.h"

namespace velmora::inline engine {
namespace {

/// With more entries out of place than this, sorting afresh is quicker than moving each.
constexpr int MOST_MOVED_SINGLY = 256;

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
    _entries.push_back({.renderer = &renderer});
}

void RenderQueue::Draw(DrawList& list, unsigned layerMask) {
    Refresh();
    Sort();
    const Box visible = list.VisibleArea();
    std::optional<int> sortingLayer;
    for (const Entry& entry : _entries) {
        Renderer& renderer = *entry.renderer;
        if (!(layerMask >> renderer.Object().Layer() & 1) || !renderer.Bounds().Overlaps(visible)) continue;
        if (std::exchange(sortingLayer, entry.sortingLayer) != entry.sortingLayer)
            list.SetTint(SortingLayers::TintOf(entry.sortingLayer));
        Guarded([&] { renderer.Draw(list); });
    }
    list.SetTint(Colour::WHITE);
}

void RenderQueue::Refresh() {
    auto kept = _entries.begin();
    for (const Entry& entry : _entries) {
        Renderer* renderer = entry.renderer;
        if (!renderer) continue;
        renderer->_isQueued = renderer->IsActiveAndEnabled();
        if (!renderer->_isQueued) continue;
        // A depth that is not a number would leave the entries without an order.
        const float depth = renderer->Position().z;
        *kept++ = {renderer->_sortingLayer, renderer->_order, std::isnan(depth) ? 0 : depth, renderer->_serial,
                   entry.renderer};
    }
    _entries.erase(kept, _entries.end());
}

void RenderQueue::Sort() {
    int moved = 0;
    for (auto entry = std::is_sorted_until(_entries.begin(), _entries.end()); entry != _entries.end(); ++entry) {
        if (!(*entry < entry[-1])) continue;
        if (++moved > MOST_MOVED_SINGLY) return std::sort(_entries.begin(), _entries.end());
        std::rotate(std::upper_bound(_entries.begin(), entry, *entry), entry, entry + 1);
    }
}

}  // namespace velmora::inline engine
