#include "engine/gui/controls/Slider.h"

namespace velmora::inline engine {
namespace {

constexpr float NUDGE = 0.05f;

}  // namespace

void Slider::Describe(Fields<Slider>& fields) {
    fields.Inherit<TrackControl>()
        .Add("fill", &Slider::_fill)
        .Add("min", &Slider::_min)
        .Add("max", &Slider::_max)
        .Add("value", &Slider::_value)
        .Add("wholeNumbers", &Slider::_wholeNumbers)
        .Add("onValueChanged", &Slider::OnValueChanged)
        .Operation("SetValue", &Slider::SetValue);
}

void Slider::SetValue(float value) {
    const float former = _value;
    SetValueQuietly(value);
    if (_value != former) OnValueChanged.Raise(_value);
}

void Slider::SetValueQuietly(float value) {
    // The order of the two limits also turns a stored value that is not a number into the minimum.
    _value = std::max(_min, std::min(_wholeNumbers ? std::round(value) : value, _max));
    PlaceHandle();
    AnchorAlongTrack(_fill, 0, Fraction());
}

void Slider::SetRange(float min, float max) {
    _min = min;
    _max = max;
    SetValue(_value);
}

float Slider::Nudge() const {
    return _wholeNumbers && _max > _min ? std::max(NUDGE, 1 / (_max - _min)) : NUDGE;
}

}  // namespace velmora::inline engine
