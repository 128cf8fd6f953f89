/*
 * Sets children one after another along `_direction` and lets them fill or align across it. Along
 * the line, each child gets a base length plus its share of the spare room. If all share equally,
 * the bases are 0 and the shares 1, which makes the lengths equal.
 */
#include "engine/gui/layout/LineLayout.h"

#include "engine/gui/layout/Layouts.h"

namespace velmora::inline engine {

void LineLayout::Describe(Fields<LineLayout>& fields) {
    fields.Inherit<Layout>().Add("spacing", &LineLayout::_spacing).Add("equal", &LineLayout::_sharesEqually);
}

void LineLayout::SetSpacing(float spacing) {
    _spacing = spacing;
    Invalidate();
}

float LineLayout::Measure(EAxis axis) const {
    float sum = 0;
    float longest = 0;
    ForEachItem([&](const Rect& item) {
        const float length = Layouts::PreferredLength(item, axis);
        sum += length;
        longest = std::max(longest, length);
    });
    // Every child must be able to hold the longest: lengths of 40, 60 and 80 need 240, not 180.
    if (_sharesEqually) sum = longest * static_cast<float>(ItemCount());
    return (axis == _direction ? sum + Gaps() : longest) + Along(axis, Padding().Total());
}

void LineLayout::Arrange(EAxis axis) {
    axis == _direction ? ArrangeAlong() : ArrangeAcross(axis);
}

float LineLayout::Flexibility(const Rect& item) const {
    // Only the share along the line counts here; `ArrangeAcross` asks for the other axis.
    return _sharesEqually ? 1 : LayoutItem::FlexibilityOf(item.Object(), _direction);
}

float LineLayout::BaseLength(const Rect& item) const {
    if (_sharesEqually) return 0;
    // What a flexible child holds does not count, or a long text would push its neighbours out instead of wrapping.
    if (Flexibility(item) > 0) return Layouts::OwnLength(item, _direction).value_or(0);
    return Layouts::PreferredLength(item, _direction);
}

void LineLayout::ArrangeAlong() {
    float needed = Gaps();
    float shares = 0;
    ForEachItem([&](const Rect& item) {
        needed += BaseLength(item);
        shares += Flexibility(item);
    });

    // With room of 500, gaps of 20, a fixed child of 180 and shares of 1 and 2, each share is 300
    // / 3 = 100. It is negative if the children need more than the room, and flexible ones then
    // shrink.
    const float perShare = shares > 0 ? (Room(_direction) - needed) / shares : 0;
    // Flexible children take up the spare room, so alignment matters only when there are none.
    float offset = shares > 0 ? 0 : AlignedOffset(_direction, needed);
    ForEachItem([&](Rect& item) {
        // A shrinking child stops at 0 instead of getting a negative length.
        const float length = std::max(0.0f, BaseLength(item) + perShare * Flexibility(item));
        Place(item, _direction, offset, length);
        offset += length + _spacing;
    });
}

void LineLayout::ArrangeAcross(EAxis axis) {
    const float room = Room(axis);
    ForEachItem([&](Rect& item) {
        const bool fills = LayoutItem::FlexibilityOf(item.Object(), axis) > 0;
        // A child with neither a share nor a length of its own is also stretched to the room. Its
        // content's length is not asked for, so a text wraps at the full width.
        const float length = fills ? room : Layouts::OwnLength(item, axis).value_or(room);
        Place(item, axis, AlignedOffset(axis, length), length);
    });
}

}  // namespace velmora::inline engine
