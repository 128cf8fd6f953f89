#pragma once

#include "engine/gui/controls/TrackControl.h"

namespace velmora::inline engine {

/// Shows and sets which part of something larger is in view.
class ScrollBar final : public TrackControl {
public:
    static void Describe(Fields<ScrollBar>& fields);

    ScrollBar() : TrackControl(true) {}

    /// 0 at the left or the bottom, 1 at the right or the top.
    float Value() const { return _value; }
    void SetValue(float value);

    /// As a fraction of the bar. The handle is never drawn too short to take hold of.
    float HandleSize() const { return _handleSize; }
    void SetHandleSize(float size);

    float Fraction() const override { return _value; }
    void SetFraction(float fraction) override { SetValue(fraction); }

    Event<float> OnValueChanged;

private:
    void OnCreate() override { PlaceHandle(); }
    float HandleSpan() const override;
    float Nudge() const override;

    float _value = 0;
    float _handleSize = 0.2f;
};

}  // namespace velmora::inline engine
