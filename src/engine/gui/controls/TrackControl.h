#pragma once

#include "engine/gui/controls/Control.h"
#include "engine/gui/layout/Rect.h"

namespace velmora::inline engine {

/// A control with a handle that runs along the handle's parent: dragged, put somewhere by a press beside it, or nudged
/// by moves along the track that have no link to follow.
class TrackControl : public Control, public IDragTarget {
public:
    static void Describe(Fields<TrackControl>& fields);

    /// From 0 at the left or the bottom to 1.
    virtual float Fraction() const = 0;
    virtual void SetFraction(float fraction) = 0;

    void OnPointerDown(const PointerEvent& event) override;
    bool DragsAtOnce() const override { return true; }
    void OnDrag(const PointerEvent& event) override;
    void OnMove(ENavigation direction) override;

protected:
    explicit TrackControl(bool isVertical) : _isVertical(isVertical) {}

    /// The share of the track that the handle's anchors span.
    virtual float HandleSpan() const { return 0; }
    /// The fraction that one move adds.
    virtual float Nudge() const = 0;

    float TrackLength() const { return Along(Axis(), Track().Size()); }
    void PlaceHandle();
    void AnchorAlongTrack(Rect* rect, float from, float to) const;

private:
    EAxis Axis() const { return _isVertical ? EAxis::Vertical : EAxis::Horizontal; }
    const Rect& Track() const;
    float FractionAt(Vec2 screenPoint) const;

    Ref<Rect> _handle;
    bool _isVertical;
    /// Keeps the handle from jumping when it is taken off centre.
    float _grip = 0;
};

}  // namespace velmora::inline engine
