/*
 * Holds what the concrete layouts share: counting children, measuring the room inside the padding,
 * aligning and placing. Offsets run from the left or the top, and `Place` turns the vertical ones
 * round. Changes to the padding or the children are passed to `Layouts`, which arranges later.
 */
#include "engine/gui/layout/Layout.h"

#include "engine/gui/layout/Layouts.h"

namespace velmora::inline engine {

void Layout::Describe(Fields<Layout>& fields) {
    fields.Add("padding", &Layout::_padding).Add("align", &Layout::_alignment);
}

void Layout::SetPadding(const Insets& padding) {
    _padding = padding;
    Invalidate();
}

int Layout::ItemCount() const {
    int count = 0;
    ForEachItem([&](const Rect&) { ++count; });
    return count;
}

float Layout::Room(EAxis axis) const {
    return Along(axis, Rect::Of(Object()).Size() - _padding.Total());
}

float Layout::AlignedOffset(EAxis axis, float length) const {
    const Vec2 point = AnchorsOf(_alignment).Centre();
    // Anchors count y from below but offsets from the top, hence `1 - point.y`. A length of 100
    // centred in 300 starts at 100. Content longer than the room gets a negative offset unless it
    // is aligned to the left or top.
    return (Room(axis) - length) * (axis == EAxis::Horizontal ? point.x : 1 - point.y);
}

void Layout::Place(Rect& item, EAxis axis, float offset, float length) const {
    const bool isAcross = axis == EAxis::Horizontal;
    // With bottom padding of 10, room of 200, offset 30 and length 50, the item's lower edge is at
    // 10 + 200 - 30 - 50 = 130.
    item.PlaceInSlot(axis, isAcross ? _padding.left + offset : _padding.bottom + Room(axis) - offset - length, length);
}

void Layout::Invalidate() {
    Layouts::Invalidate(Object());
}

void Layout::OnDisable() {
    // Children are released only if the layout alone is switched off. When its object is hidden or
    // destroyed, they keep their slots.
    if (Object().IsActive() && !Object().IsDestroyed()) ForEachItem([](Rect& item) { item.LeaveSlot(); });
}

void Layout::OnChildrenChanged() {
    // A hidden child needs its rectangle too, because that is what reports its being shown.
    Object().ForEachChild([](SceneObject& child) { Rect::Of(child); });
    Invalidate();
}

}  // namespace velmora::inline engine
