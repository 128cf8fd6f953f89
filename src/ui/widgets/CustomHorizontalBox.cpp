/*
 * Lays registered rectangles out from left to right and sizes the row to match. Changes to the
 * entries only mark a pass as due, and one routine runs it at the end of the frame, so many
 * changes in a frame cost one layout. While the component is disabled the mark is kept, and
 * enabling it starts the routine.
 */
#include "ui/widgets/CustomHorizontalBox.h"

namespace velmora {

void CustomHorizontalBox::Describe(Fields<CustomHorizontalBox>& fields) {
    fields.Add("_widthReference", &CustomHorizontalBox::_widthReference)
        .Add("_defaultStartingPosition", &CustomHorizontalBox::_defaultStartingPosition)
        .Add("_defaultHiddenPosition", &CustomHorizontalBox::_defaultHiddenPosition)
        .Add("_visibleSpacing", &CustomHorizontalBox::_visibleSpacing)
        .Add("_hiddenSpacing", &CustomHorizontalBox::_hiddenSpacing);
}

int CustomHorizontalBox::Register(SceneObject* transform, float horizontalOffset, bool startActive) {
    MarkForRegenerate();
    _entries.push_back({&Rect::Of(*transform), horizontalOffset, startActive});
    return static_cast<int>(_entries.size()) - 1;
}

// Entries behind the removed one move down by one, so indices held by callers go stale: after
// index 1 of three is removed, the former index 2 is 1.
int CustomHorizontalBox::Deregister(const SceneObject* transform) {
    const int index = GetIndexFor(transform);
    if (index < 0) return index;
    _entries.erase(_entries.begin() + index);
    MarkForRegenerate();
    return index;
}

int CustomHorizontalBox::GetIndexFor(const SceneObject* transform) const {
    const auto found = std::ranges::find_if(_entries, [&](const HorizontalBoxEntry& entry) {
        return entry.RectTransform && &entry.RectTransform->Object() == transform;
    });
    return found == _entries.end() ? -1 : static_cast<int>(found - _entries.begin());
}

void CustomHorizontalBox::SetActivationForIndex(int index, bool active) {
    if (index < 0 || index >= std::ssize(_entries)) return;
    if (std::exchange(_entries[index].IsActive, active) != active) MarkForRegenerate();
}

void CustomHorizontalBox::MarkForRegenerate() {
    _isPassDue = true;
    if (!_regenerateRoutine && IsActiveAndEnabled()) _regenerateRoutine = StartRoutine(RegenerateAtEndOfFrame());
}

void CustomHorizontalBox::OnEnable() {
    if (_isPassDue) MarkForRegenerate();
}

// The routine can't finish the work now, so a due pass runs at once, except during destruction.
void CustomHorizontalBox::OnDisable() {
    _regenerateRoutine.Stop();
    if (_isPassDue && !IsDestroyed()) Regenerate();
}

Routine CustomHorizontalBox::RegenerateAtEndOfFrame() {
    // A listener may change the entries again.
    while (_isPassDue) {
        co_await EndOfFrame();
        Regenerate();
    }
}

void CustomHorizontalBox::Regenerate() {
    // Cleared before the event at the end, so that a listener's change marks a new pass instead of
    // being wiped out.
    _isPassDue = false;
    _activeEntryCount = 0;
    Vec2 next = _defaultStartingPosition;
    Vec2 parking = _defaultHiddenPosition;
    for (const auto& [rect, offset, isActive] : _entries) {
        if (rect) rect->SetAnchoredPosition(isActive ? next + Vec2(offset, 0) : parking);
        // Parking advances for active entries too, which ties a parked place to the index alone:
        // at a spacing of 110, index 2 parks 220 beyond the hidden position.
        parking.x += _hiddenSpacing;
        if (!rect || !isActive) continue;
        next.x += rect->SizeOffset().x + _visibleSpacing;
        ++_activeEntryCount;
    }

    Rect& row = Rect::Of(Object());
    const float referenceWidth = _widthReference ? _widthReference->Size().x : 0;
    // The spacing after the last active entry counts as well. Two entries 100 wide with spacing 10
    // and a start of 0 bring next.x to 220, and a reference 150 wide leaves 70.
    row.SetSizeOffset({next.x - referenceWidth - _defaultStartingPosition.x, row.SizeOffset().y});
    OnRegenerate.Raise();
}

}  // namespace velmora
