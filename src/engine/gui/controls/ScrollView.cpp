/*
 * Scrolls content by shifting its anchored position, always through MoveContent, which keeps it
 * within its limits. Drags move it at once, while the wheel and flings leave a distance in _glide
 * that OnAfterFrame works off. OnAfterFrame then compares the bounds with those it last showed,
 * and on a difference updates the bars and raises the event. The bars report back through Follow,
 * with _isUpdatingBars breaking the circle.
 */
#include "engine/gui/controls/ScrollView.h"

#include "engine/gui/controls/ScrollBar.h"
#include "engine/gui/graphics/Image.h"
#include "engine/gui/layout/Layouts.h"

namespace velmora::inline engine {
namespace {

// The two glide rates must differ, since _glideRate also tells a wheel's glide from a fling in
// ClaimsPress and OnWheel.
constexpr float WHEEL_GLIDE_RATE = 22;
constexpr float FLING_GLIDE_RATE = 4;
/// In canvas units a second.
constexpr float IN_FLIGHT_SPEED = 150;
constexpr float VELOCITY_SMOOTHING_RATE = 25;
/// Canvas units that are not worth a scroll bar or another frame of gliding.
constexpr float NEGLIGIBLE = 0.5f;

/// The part of a distance that is covered in this frame by something that approaches at that rate.
float ShareOfFrame(float rate) {
    // Exponential, so that two short frames cover as much as one of their joint length. A rate of
    // 22 covers about 31% in a sixtieth of a second.
    return 1 - std::exp(-rate * Time::UnscaledDelta());
}

}  // namespace

void ScrollView::Describe(Fields<ScrollView>& fields) {
    fields.Add("content", &ScrollView::_content)
        .Add("horizontal", &ScrollView::_isHorizontal)
        .Add("vertical", &ScrollView::_isVertical)
        .Add("horizontalBar", &ScrollView::_horizontalBar)
        .Add("verticalBar", &ScrollView::_verticalBar)
        .Add("hidesBars", &ScrollView::_hidesBars)
        .Add("barRoom", &ScrollView::_barRoom)
        .Add("wheelStep", &ScrollView::_wheelStep)
        .Add("onValueChanged", &ScrollView::OnValueChanged)
        .Operation("ScrollToStart", &ScrollView::ScrollToStart);
}

Vec2 ScrollView::NormalisedPosition() const {
    const Vec2 overflow = Overflow();
    // With content 1000 high in a view of 400, the overflow is 600. Aligned tops put the content's
    // lower edge 600 below the view's, which gives 600 / 600 = 1.
    const Vec2 passed = Viewport().Bounds().min - ContentBounds().min;
    Vec2 position(0, 1);
    for (int axis = 0; axis < 2; ++axis) {
        if (overflow[axis] < NEGLIGIBLE) continue;
        // Callers test for the ends, which rounding would just miss.
        const bool isAtEnd = passed[axis] < NEGLIGIBLE || overflow[axis] - passed[axis] < NEGLIGIBLE;
        const float fraction = Clamp01(passed[axis] / overflow[axis]);
        position[axis] = isAtEnd ? std::round(fraction) : fraction;
    }
    return position;
}

void ScrollView::SetNormalisedPosition(Vec2 position) {
    SetNormalisedPosition(EAxis::Horizontal, position.x);
    SetNormalisedPosition(EAxis::Vertical, position.y);
}

void ScrollView::SetNormalisedPosition(EAxis axis, float position) {
    Layouts::Settle();
    StopMoving();
    Vec2 distance;
    // The reverse of NormalisedPosition: finds where the content's lower edge belongs and moves by
    // the difference. MoveContent limits positions outside 0 to 1.
    Along(axis, distance) = Along(axis, Viewport().Bounds().min - Overflow() * position - ContentBounds().min);
    MoveContent(distance);
}

void ScrollView::ScrollIntoView(const Rect& item) {
    Layouts::Settle();
    StopMoving();
    const Box view = Viewport().Bounds();
    const Box wanted = Viewport().Object().WorldToLocal().Enclose(item.ScreenBounds());
    // The first term is above zero where the item sticks out at the left or bottom, the second
    // below zero at the right or top. In a view from 0 to 400, an item from 450 to 500 moves the
    // content by -100.
    MoveContent(glm::max(view.min - wanted.min, 0.0f) + glm::min(view.max - wanted.max, 0.0f));
}

void ScrollView::OnPointerDown(const PointerEvent&) {
    StopMoving();
}

// The speed of a glide is the distance left times its rate, so a fling counts while more than 150
// / 4 = 37.5 units remain. OnPointerDown clears the glide, so this has to be asked before it.
bool ScrollView::ClaimsPress() const {
    // A finger that lands on a list in full flight means to stop it, not to press the row that happens to pass.
    return _glideRate == FLING_GLIDE_RATE && glm::length(_glide) * _glideRate > IN_FLIGHT_SPEED;
}

void ScrollView::OnDragBegin(const PointerEvent& event) {
    StopMoving();
    _isDragged = true;
    // Starts from the press, so the first OnDrag also makes up the distance covered before the
    // drag was recognised.
    _dragPoint = Viewport().ScreenToLocal(event.pressPosition);
    _dragVelocity = {};
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (!_isDragged) return;
    const Vec2 point = Viewport().ScreenToLocal(event.position);
    const Vec2 distance = point - std::exchange(_dragPoint, point);
    // A frame may bring several drag events; OnAfterFrame needs their sum for the velocity.
    _draggedThisFrame += distance;
    MoveContent(distance);
}

void ScrollView::OnDragEnd(const PointerEvent&) {
    if (!std::exchange(_isDragged, false)) return;
    _glideRate = FLING_GLIDE_RATE;
    // This distance makes the glide start at the speed of the drag: 800 units a second leave 200
    // to go. Holding still before letting go lets OnAfterFrame smooth the velocity towards zero.
    _glide = _dragVelocity / FLING_GLIDE_RATE;
}

void ScrollView::OnWheel(Vec2 notches) {
    // Most wheels only turn one way, and must serve a horizontal strip too.
    if (!_isVertical) notches = {notches.x - notches.y, 0};
    // A wheel turn discards what is left of a fling, but adds to a glide that the wheel itself
    // began.
    if (std::exchange(_glideRate, WHEEL_GLIDE_RATE) != WHEEL_GLIDE_RATE) StopMoving();
    _glide -= notches * _wheelStep;
}

void ScrollView::OnCreate() {
    if (!_content) throw ContentError(Object().Path() + ": ScrollView needs a \"content\"");
    // The gaps between the items must take the wheel and drags too.
    if (!GetComponent<Graphic>()) Object().AddComponent<Image>()->SetTint(Colour::CLEAR);
    Follow(_horizontalBar, EAxis::Horizontal);
    Follow(_verticalBar, EAxis::Vertical);
}

void ScrollView::OnDisable() {
    StopMoving();
    _isDragged = false;
}

void ScrollView::OnAfterFrame() {
    if (!_content) return;
    Layouts::Settle();
    // A frame without duration has no velocity to divide out.
    if (_isDragged && Time::UnscaledDelta() > 0) {
        const Vec2 velocity = _draggedThisFrame / Time::UnscaledDelta();
        _dragVelocity = Lerp(_dragVelocity, velocity, ShareOfFrame(VELOCITY_SMOOTHING_RATE));
    }
    _draggedThisFrame = {};
    if (IsMoving()) Glide();
    if (ContentBounds() == _shownContent && Viewport().Bounds() == _shownViewport) return;

    // Moving by nothing still applies the limits, which brings content back after it shrank or the
    // viewport grew.
    MoveContent({});
    // Stored before the bars are updated, so a viewport that MakeRoomFor resizes differs from this
    // in the next frame and gets another pass.
    _shownContent = ContentBounds();
    _shownViewport = Viewport().Bounds();
    Update(_horizontalBar, EAxis::Horizontal);
    Update(_verticalBar, EAxis::Vertical);
    OnValueChanged.Raise(NormalisedPosition());
}

Box ScrollView::ContentBounds() const {
    const SceneObject& object = _content->Object();
    return Affine::From(object.LocalPosition(), 0, object.LocalScale()).Enclose(_content->Bounds());
}

Vec2 ScrollView::Overflow() const {
    return glm::max(ContentBounds().Size() - Viewport().Size(), 0.0f);
}

void ScrollView::MoveContent(Vec2 distance) {
    const Box view = Viewport().Bounds();
    const Box content = ContentBounds();
    // Content that fits rests where its pivot says.
    const Vec2 highest = view.min + glm::max(view.Size() - content.Size(), 0.0f) * _content->Pivot();
    // In a view from 0 to 400, content of 1000 may have its lower edge between -600 and 0; at -20,
    // a move of 50 is cut to 20. For content that fits, both limits coincide.
    const Vec2 allowed = glm::clamp(content.min + distance, highest - Overflow(), highest) - content.min;
    const Vec2 free(_isHorizontal ? 1 : 0, _isVertical ? 1 : 0);
    _content->SetAnchoredPosition(_content->AnchoredPosition() + allowed * free);
}

void ScrollView::Glide() {
    // The last bit is taken whole, as an exponential approach would not reach the exact zero that
    // IsMoving tests for.
    const Vec2 step = glm::length(_glide) < NEGLIGIBLE ? _glide : _glide * ShareOfFrame(_glideRate);
    const Vec2 before = _content->AnchoredPosition();
    MoveContent(step);
    _glide -= step;
    // No movement despite a step means that an edge was reached. In a frame without duration the
    // step itself is zero, and the glide must survive.
    if (step != Vec2() && _content->AnchoredPosition() == before) StopMoving();
}

void ScrollView::Follow(ScrollBar* bar, EAxis axis) {
    if (!bar) return;
    bar->OnValueChanged.Subscribe(this, [this, axis](float value) {
        // Without this check, Update's own SetValue would come back here, and
        // SetNormalisedPosition would stop the glide.
        if (!_isUpdatingBars) SetNormalisedPosition(axis, value);
    });
}

void ScrollView::Update(ScrollBar* bar, EAxis axis) {
    if (!bar) return;
    const float overflow = Along(axis, Overflow());
    const float shown = Along(axis, Viewport().Size());
    // Has to precede MakeRoomFor, which reads whether the bar is active.
    if (_hidesBars) bar->Object().SetActive(overflow >= NEGLIGIBLE);
    if (_barRoom) MakeRoomFor(*bar, axis);
    // A view of 400 with an overflow of 600 gives a handle of 0.4.
    bar->SetHandleSize(overflow > 0 ? shown / (shown + overflow) : 1);
    _isUpdatingBars = true;
    bar->SetValue(Along(axis, NormalisedPosition()));
    _isUpdatingBars = false;
}

void ScrollView::MakeRoomFor(const ScrollBar& bar, EAxis axis) {
    Insets margin = Viewport().Margin();
    (axis == EAxis::Vertical ? margin.right : margin.bottom) = bar.Object().IsActiveSelf() ? _barRoom.value_or(0) : 0;
    Viewport().SetMargin(margin);
}

}  // namespace velmora::inline engine
