#pragma once

#include "engine/gui/controls/TrackControl.h"

namespace velmora::inline engine {

/// Chooses a number from a range.
class Slider final : public TrackControl {
public:
    static void Describe(Fields<Slider>& fields);

    Slider() : TrackControl(false) {}

    float Value() const { return _value; }
    /// Brings the value into the range first.
    void SetValue(float value);
    /// Without raising the event.
    void SetValueQuietly(float value);

    float Min() const { return _min; }
    float Max() const { return _max; }
    void SetRange(float min, float max);

    float Fraction() const override { return InverseLerp(_min, _max, _value); }
    void SetFraction(float fraction) override { SetValue(Lerp(_min, _max, fraction)); }

    Event<float> OnValueChanged;

private:
    void OnCreate() override { SetValueQuietly(_value); }
    float Nudge() const override;

    Ref<Rect> _fill;
    float _min = 0;
    float _max = 1;
    float _value = 0;
    bool _wholeNumbers = false;
};

}  // namespace velmora::inline engine
