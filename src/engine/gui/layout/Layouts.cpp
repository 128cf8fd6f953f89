/*
 * Collects disturbed rectangles and arranges each of them from the outside in. `Invalidate` climbs
 * to the outermost layout that the change can reach and queues its rectangle once. `Settle` works
 * through the queue, one full pass for widths and then one for heights. Sizes are asked for from
 * the inside out, as `Measure` calls `PreferredLength` for children that may hold layouts
 * themselves.
 */
#include "engine/gui/layout/Layouts.h"

#include "engine/gui/Enabled.h"
#include "engine/gui/graphics/Graphic.h"
#include "engine/gui/layout/Layout.h"
#include "engine/gui/layout/LayoutItem.h"
#include "engine/gui/layout/SizeFitter.h"

namespace velmora::inline engine {
namespace {

SceneObject& OutermostAffected(SceneObject& object) {
    SceneObject* const parent = object.Parent();
    const bool isArranged = parent && EnabledComponent<Layout>(*parent) && !LayoutItem::IsIgnored(object);
    // A label in a row that lies in a column leads to the column, since each may resize the other.
    // An ignored object ends the climb, as its size does not matter to its parent.
    return isArranged ? OutermostAffected(*parent) : object;
}

}  // namespace

void Layouts::Invalidate(SceneObject& object) {
    SceneObject& root = OutermostAffected(object);
    // With neither a layout nor a fitter at the top, there is nothing to arrange.
    if (!EnabledComponent<Layout>(root) && !EnabledComponent<SizeFitter>(root)) return;
    Rect& rect = Rect::Of(root);
    if (!std::exchange(rect._awaitsLayout, true)) Get()._disturbed.emplace_back(&rect);
}

void Layouts::Settle() {
    Layouts& self = Get();
    // A call made while settling returns at once, and the loop already running takes care of what
    // was added.
    if (std::exchange(self._isSettling, true)) return;
    // Settling one may disturb others further in, which join the end of the list.
    for (std::size_t index = 0; index < self._disturbed.size(); ++index) {
        // Taken out by index, because the list may grow and move its elements during the
        // arranging.
        Rect* const rect = self._disturbed[index];
        if (!rect) continue;
        Guarded([&] {
            Arrange(*rect, EAxis::Horizontal);
            Arrange(*rect, EAxis::Vertical);
        });
        // Cleared only after both passes, so that a rectangle that disturbs itself while being
        // arranged is not queued again and again.
        rect->_awaitsLayout = false;
    }
    self._disturbed.clear();
    self._isSettling = false;
}

void Layouts::SettleNow(SceneObject& object) {
    for (Layout* layout : object.GetComponentsBelow<Layout>()) Invalidate(layout->Object());
    for (SizeFitter* fitter : object.GetComponentsBelow<SizeFitter>()) Invalidate(fitter->Object());
    Settle();
}

std::optional<float> Layouts::OwnLength(const Rect& rect, EAxis axis) {
    // A fitter that covers this axis takes precedence over the size set on the rectangle.
    if (const auto* fitter = EnabledComponent<SizeFitter>(rect.Object()); fitter && fitter->Fits(axis)) {
        return fitter->Limit(axis, ContentLength(rect, axis));
    }
    const float length = Along(axis, rect.SizeOffset());
    // Zero or less counts as no length given, and callers then fall back on the content or the
    // room.
    return length > 0 ? std::optional(length) : std::nullopt;
}

float Layouts::ContentLength(const Rect& rect, EAxis axis) {
    // A layout takes precedence over a graphic on the same object, so a background image does not
    // decide the size of a panel.
    if (const auto* layout = EnabledComponent<Layout>(rect.Object())) return layout->Measure(axis);
    const auto* graphic = EnabledComponent<Graphic>(rect.Object());
    if (!graphic) return 0;
    return axis == EAxis::Horizontal ? graphic->PreferredWidth() : graphic->PreferredHeight();
}

float Layouts::PreferredLength(const Rect& rect, EAxis axis) {
    const std::optional<float> own = OwnLength(rect, axis);
    return own ? *own : ContentLength(rect, axis);
}

void Layouts::Arrange(Rect& rect, EAxis axis) {
    if (const auto* fitter = EnabledComponent<SizeFitter>(rect.Object()); fitter && fitter->Fits(axis)) {
        // The rectangle must have its own length first, because the layout below divides up the
        // room inside it.
        rect.Fit(axis, OwnLength(rect, axis));
    }
    auto* const layout = EnabledComponent<Layout>(rect.Object());
    if (!layout) return;
    layout->Arrange(axis);
    // Goes deeper only after the children are placed, since their layouts need the lengths just
    // given.
    layout->ForEachItem([&](Rect& item) { Arrange(item, axis); });
}

}  // namespace velmora::inline engine
