/*
 * Keeps a value and a handle size between 0 and 1, lays the handle out to match through the
 * inherited PlaceHandle, and raises its event only for a changed value.
 */
#include "engine/gui/controls/ScrollBar.h"

namespace velmora::inline engine {
namespace {

constexpr float SHORTEST_HANDLE = 64;
constexpr float NUDGE = 0.1f;

}  // namespace

void ScrollBar::Describe(Fields<ScrollBar>& fields) {
    fields.Inherit<TrackControl>()
        .Add("value", &ScrollBar::_value)
        .Add("handleSize", &ScrollBar::_handleSize)
        .Add("onValueChanged", &ScrollBar::OnValueChanged)
        .Operation("SetValue", &ScrollBar::SetValue);
}

void ScrollBar::SetValue(float value) {
    if (std::exchange(_value, Clamp01(value)) == Clamp01(value)) return;
    PlaceHandle();
    OnValueChanged.Raise(_value);
}

void ScrollBar::SetHandleSize(float size) {
    _handleSize = Clamp01(size);
    PlaceHandle();
}

float ScrollBar::HandleSpan() const {
    // A size of 0.02 on a track of 400 becomes 64 / 400 = 0.16. Tracks under 128 count as 128,
    // which limits this minimum to half the track.
    return std::max(_handleSize, SHORTEST_HANDLE / std::max(TrackLength(), 2 * SHORTEST_HANDLE));
}

float ScrollBar::Nudge() const {
    return NUDGE;
}

}  // namespace velmora::inline engine
