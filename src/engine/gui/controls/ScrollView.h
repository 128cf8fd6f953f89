#pragma once

#include "engine/gui/events/Targets.h"
#include "engine/gui/layout/Rect.h"

namespace velmora::inline engine {

class ScrollBar;

/// Moves a content rectangle within its parent, the viewport: by wheel, by dragging or flinging, and by scroll bars,
/// which it hides while everything fits.
class ScrollView final : public Component, public IPressTarget, public IDragTarget, public IWheelTarget {
public:
    static void Describe(Fields<ScrollView>& fields);

    Rect& Content() const { return *_content; }
    Rect& Viewport() const { return Rect::Of(*_content->Object().Parent()); }
    bool Scrolls(EAxis axis) const { return axis == EAxis::Horizontal ? _isHorizontal : _isVertical; }

    /// From 0 at the left and the bottom to 1 at the right and the top. Content that fits is at the left and the top.
    Vec2 NormalisedPosition() const;
    void SetNormalisedPosition(Vec2 position);
    void SetNormalisedPosition(EAxis axis, float position);
    void ScrollToStart() { SetNormalisedPosition({0, 1}); }
    /// Scrolls as little as it takes.
    void ScrollIntoView(const Rect& item);

    /// Whether it is still gliding after a fling or a turn of the wheel.
    bool IsMoving() const { return _glide != Vec2(); }
    void StopMoving() { _glide = {}; }

    void OnPointerDown(const PointerEvent& event) override;
    bool ClaimsPress() const override;
    void OnDragBegin(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnDragEnd(const PointerEvent& event) override;
    void OnWheel(Vec2 notches) override;

    /// Once in a frame in which the content moved or a size changed, with the normalised position.
    Event<Vec2> OnValueChanged;

private:
    void OnCreate() override;
    void OnDisable() override;
    void OnAfterFrame() override;

    /// In the viewport's space.
    Box ContentBounds() const;
    Vec2 Overflow() const;
    /// Stops at the content's edges.
    void MoveContent(Vec2 distance);
    void Glide();
    void Follow(ScrollBar* bar, EAxis axis);
    void Update(ScrollBar* bar, EAxis axis);
    void MakeRoomFor(const ScrollBar& bar, EAxis axis);

    Ref<Rect> _content;
    Ref<ScrollBar> _horizontalBar;
    Ref<ScrollBar> _verticalBar;
    bool _isHorizontal = false;
    bool _isVertical = true;
    bool _hidesBars = true;
    /// If given, the margin that the viewport has on a bar's side while that bar shows.
    std::optional<float> _barRoom;
    float _wheelStep = 120;

    /// The distance still to go, and how quickly it dwindles.
    Vec2 _glide;
    float _glideRate = 0;
    bool _isDragged = false;
    Vec2 _dragPoint;
    Vec2 _draggedThisFrame;
    Vec2 _dragVelocity;

    Box _shownContent;
    Box _shownViewport;
    bool _isUpdatingBars = false;
};

}  // namespace velmora::inline engine
