/*
 * Places an interface rectangle on its object: anchors, margin, pivot and offsets, or a layout's
 * slot, become a size and the object's local position. Setters and parent changes lead to Refresh,
 * which first adopts a position that others gave the object, then recomputes and passes a new size
 * or pivot on to the rectangles below. The position last written is remembered, which is how the
 * class tells its own moves from foreign ones.
 */
#include "engine/gui/layout/Rect.h"

#include "engine/gui/layout/Layouts.h"

namespace velmora::inline engine {

void Rect::Describe(Fields<Rect>& fields) {
    fields.Add("anchor", &Rect::ReadAnchor)
        .Add("anchors", &Rect::_anchors)
        .Add("margin", &Rect::_margin)
        .Add("pivot", &Rect::_pivot)
        .Add("position", &Rect::_position)
        .Add("size", &Rect::_sizeOffset);
}

// Does not refresh. The anchor's centre serves as the pivot only while no explicit one is set.
void Rect::ReadAnchor(EAnchor anchor) {
    _anchors = AnchorsOf(anchor);
    _anchorPivot = _anchors.Centre();
}

void Rect::SetAnchors(const Box& anchors) {
    if (std::exchange(_anchors, anchors) != anchors) Refresh();
}

void Rect::SetAnchor(EAnchor anchor) {
    ReadAnchor(anchor);
    _pivot.reset();
    Refresh();
}

void Rect::SetMargin(const Insets& margin) {
    _margin = margin;
    Refresh();
}

void Rect::SetPivot(Vec2 pivot) {
    _pivot = pivot;
    Refresh();
}

Vec2 Rect::AnchoredPosition() const {
    return IsInSlot() ? Vec2(Object().LocalPosition()) - PivotWithin(AnchorArea()) : _position;
}

void Rect::SetAnchoredPosition(Vec2 position) {
    // Without this, Refresh could take an object that was moved meanwhile for the newer wish and
    // overwrite the position set here.
    AdoptObjectPosition();
    _position = position;
    Refresh();
}

void Rect::SetSizeOffset(Vec2 offset) {
    if (std::exchange(_sizeOffset, offset) == offset) return;
    Refresh();
    // A slot hides the offset from Size, so Refresh may see no change, yet the layout must still
    // hear of the new wish.
    Layouts::Invalidate(Object());
}

Box Rect::Bounds() const {
    const Vec2 size = Size();
    return {-Pivot() * size, (1.0f - Pivot()) * size};
}

bool Rect::ContainsScreenPoint(Vec2 screenPoint) const {
    // The first test also rules out a rectangle that is scaled to nothing, whose inverse is meaningless.
    const Box onScreen = ScreenBounds();
    // A rotated rectangle is smaller than the box around it, so the point is tested again in local
    // space.
    return !onScreen.IsEmpty() && onScreen.Contains(screenPoint) && Bounds().Contains(ScreenToLocal(screenPoint));
}

void Rect::PlaceInSlot(EAxis axis, float start, float length) {
    const Slot slot{start, length};
    if (std::exchange(_slots[static_cast<int>(axis)], slot) != slot) Refresh();
}

void Rect::Fit(EAxis axis, std::optional<float> length) {
    if (std::exchange(_fitted[static_cast<int>(axis)], length) != length) Refresh();
}

void Rect::LeaveSlot() {
    if (!IsInSlot()) return;
    _slots = {};
    Refresh();
}

void Rect::OnCreate() {
    Refresh();
}

void Rect::OnEnable() {
    Layouts::Invalidate(Object());
}

void Rect::OnDisable() {
    Layouts::Invalidate(Object());
}

void Rect::OnParentChanged() {
    _slots = {};
    Refresh();
    Layouts::Invalidate(Object());
}

// Refresh records the position before it moves the object, so its own move compares equal here and
// does not start another.
void Rect::OnTransformChanged() {
    if (_appliedPosition != Vec2(Object().LocalPosition())) Refresh();
}

Box Rect::ParentBounds() const {
    const SceneObject* const parent = Object().Parent();
    const Rect* const above = parent ? parent->GetComponentAbove<Rect>() : nullptr;
    return above ? above->Bounds() : Box{};
}

Box Rect::AnchorArea() const {
    const Box room = _margin.Shrink(ParentBounds());
    return {room.min + room.Size() * _anchors.min, room.min + room.Size() * _anchors.max};
}

// On each axis a slot beats a fitted length, which beats the anchors. Negative results become 0:
// anchors 30 apart with an offset of -50 give 0.
Vec2 Rect::SizeWithin(const Box& anchorArea) const {
    Vec2 size = anchorArea.Size() + _sizeOffset;
    for (int axis = 0; axis < 2; ++axis) {
        size[axis] = _slots[axis] ? _slots[axis]->length : _fitted[axis].value_or(size[axis]);
    }
    return glm::max(size, 0.0f);
}

void Rect::AdoptObjectPosition() {
    const Vec2 actual = Object().LocalPosition();
    if (actual == _appliedPosition.value_or(Vec2())) return;
    // Must come before the position is recorded, since Size returns the stored value from then on.
    _size = Size();
    _position = actual - PivotWithin(AnchorArea());
    _appliedPosition = actual;
}

void Rect::Refresh() {
    // Asked before adopting, which may already record a position.
    const bool isFirst = !_appliedPosition;
    AdoptObjectPosition();

    const Box area = AnchorArea();
    const Vec2 size = SizeWithin(area);
    Vec2 position = PivotWithin(area) + _position;
    for (int axis = 0; axis < 2; ++axis) {
        // With a parent from -100, a start of 10, a size of 40 and a pivot of 0.5, this gives -70.
        if (_slots[axis]) position[axis] = ParentBounds().min[axis] + _slots[axis]->start + size[axis] * Pivot()[axis];
    }

    const bool isResized = std::exchange(_size, size) != size || isFirst;
    const bool hasNewPivot = std::exchange(_appliedPivot, Pivot()) != Pivot();
    _appliedPosition = position;
    Object().SetLocalPosition(position);
    // A mere move leaves the local bounds as they are, so nothing below needs to follow.
    if (isResized || hasNewPivot) RefreshBelow(Object());
    if (!isResized) return;
    Layouts::Invalidate(Object());
    OnResized.Raise();
}

// Passes through objects without a rectangle. Where it finds one, that one's Refresh decides
// whether to go deeper.
void Rect::RefreshBelow(const SceneObject& object) {
    object.ForEachChild([](SceneObject& child) {
        Rect* const rect = child.GetComponent<Rect>();
        rect ? rect->Refresh() : RefreshBelow(child);
    });
}

}  // namespace velmora::inline engine
