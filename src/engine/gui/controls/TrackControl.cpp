/*
 * Translates between points on a track and the fraction that a derived class stores. Presses,
 * drags and moves end in SetFraction, and the derived class calls PlaceHandle to show the result.
 */
#include "engine/gui/controls/TrackControl.h"

namespace velmora::inline engine {

void TrackControl::Describe(Fields<TrackControl>& fields) {
    fields.Inherit<Control>().Add("handle", &TrackControl::_handle).Add("vertical", &TrackControl::_isVertical);
}

void TrackControl::OnPointerDown(const PointerEvent& event) {
    Control::OnPointerDown(event);
    const bool isOnHandle = _handle && _handle->ContainsScreenPoint(event.position);
    // Remembers how far off the handle's centre it was taken, which OnDrag subtracts. A press
    // beside the handle has no such offset and centres the handle there at once.
    _grip = isOnHandle ? FractionAt(event.position) - Fraction() : 0;
    if (!isOnHandle) OnDrag(event);
}

void TrackControl::OnDrag(const PointerEvent& event) {
    if (IsUsable()) SetFraction(FractionAt(event.position) - _grip);
}

void TrackControl::OnMove(ENavigation direction) {
    const bool isVerticalMove = direction == ENavigation::Up || direction == ENavigation::Down;
    if (isVerticalMove != _isVertical || Link(direction) || !IsUsable()) return Control::OnMove(direction);
    const bool rises = direction == ENavigation::Up || direction == ENavigation::Right;
    SetFraction(Fraction() + (rises ? Nudge() : -Nudge()));
}

void TrackControl::PlaceHandle() {
    const float span = HandleSpan();
    // A span of 0.2 at fraction 1 starts at 0.8, so the handle ends with the track.
    const float start = Fraction() * (1 - span);
    AnchorAlongTrack(_handle, start, start + span);
}

void TrackControl::AnchorAlongTrack(Rect* rect, float from, float to) const {
    if (!rect) return;
    Box anchors = rect->Anchors();
    Along(Axis(), anchors.min) = from;
    Along(Axis(), anchors.max) = to;
    rect->SetAnchors(anchors);
}

const Rect& TrackControl::Track() const {
    const Rect* const track = _handle ? _handle->Object().Parent()->GetComponentAbove<Rect>() : nullptr;
    return track ? *track : Rect::Of(Object());
}

float TrackControl::FractionAt(Vec2 screenPoint) const {
    const Rect& track = Track();
    const float handleLength = TrackLength() * HandleSpan();
    const float travel = TrackLength() - handleLength;
    // A handle that fills the track has no travel to divide by.
    if (travel <= 0) return Fraction();
    // On a track of 500 with a handle of 100, the centre travels 400, so a point at 250 gives (250
    // - 50) / 400 = 0.5.
    return (Along(Axis(), track.ScreenToLocal(screenPoint) - track.Bounds().min) - handleLength / 2) / travel;
}

}  // namespace velmora::inline engine
