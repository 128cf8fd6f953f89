/*
 * Sizes boxes to their text and brings groups of boxes or children to a common scale. A box
 * measures itself when it is enabled or its text changes, and then raises `OnFinishedScale`. The
 * group above it waits until all its boxes have finished and gives them the largest size found.
 * Separately, a parent can shrink its children by one shared factor until they fit its limits.
 */
#include "ui/text/TextSizing.h"

#include "engine/gui/graphics/Text.h"
#include "engine/gui/layout/Rect.h"

namespace velmora {

void TextBasedRectTransformScale::Describe(Fields<TextBasedRectTransformScale>& fields) {
    using Self = TextBasedRectTransformScale;
    fields.Add("_text", &Self::_text)
        .Add("_maxSize", &Self::_maxSize)
        .Add("_minSize", &Self::_minSize)
        .Add("_padding", &Self::_padding)
        .Add("_rectTransform", &Self::_rectTransform)
        .Operation("Scale", &Self::Scale);
}

void TextBasedRectTransformScale::SetTooltipText(Text* text) {
    // Null keeps the former text. Nothing is measured here; the new text counts from the next
    // `Scale`.
    if (text) _text = text;
}

void TextBasedRectTransformScale::Scale() {
    SetAppliedScale(GetAppliedScale());
    // Set before the event, because the listening group asks each box whether it has finished; the
    // other way round, the last box would still hold the group back.
    _isFinished = true;
    OnFinishedScale.Raise();
}

Vec2 TextBasedRectTransformScale::GetAppliedScale() const {
    // The padding is taken off the width before measuring, so that text and padding together fit
    // `_maxSize`. With a maximum of 300 x 200, a minimum of 50 x 30 and padding of 20 x 10, a text
    // measured at width 280 as 120.4 x 18.2 is rounded up to 121 x 19, padded to 141 x 29 and
    // clamped to 141 x 30.
    return glm::clamp(glm::ceil(_text->PreferredSize(_maxSize.x - _padding.x)) + _padding, _minSize, _maxSize);
}

void TextBasedRectTransformScale::SetAppliedScale(Vec2 size) {
    (_rectTransform ? *_rectTransform : Rect::Of(Object())).SetSizeOffset(size);
}

void TextBasedRectTransformScale::OnCreate() {
    _text ? _text->OnChanged.Subscribe(this, &TextBasedRectTransformScale::Scale) : DestroyComponent();
}

void TextBasedRectTransformScale::OnEnable() {
    if (_text) Scale();
}

void UniformTextBasedScale::CheckScalesFinished() {
    for (const Ref<TextBasedRectTransformScale>& box : _childTextBasedRectTransformScales) {
        if (!box) continue;
        // The box that is still missing raises its event later and brings control back here.
        if (!box->IsFinished()) return;
        // Width and height are compared separately: 140 x 30 and 90 x 60 give 140 x 60. The
        // comparison starts from the maximum of earlier calls, so a text that becomes shorter does
        // not lower it.
        _maxScale = glm::max(_maxScale, box->GetAppliedScale());
    }
    CreateUniformScale(_maxScale);
}

void UniformTextBasedScale::CreateUniformScale(Vec2 size) {
    for (const Ref<TextBasedRectTransformScale>& box : _childTextBasedRectTransformScales) {
        // Raises no `OnFinishedScale`, so this does not lead back into the check.
        if (box) box->SetAppliedScale(size);
    }
}

void UniformTextBasedScale::OnStart() {
    for (TextBasedRectTransformScale* box : GetComponentsBelow<TextBasedRectTransformScale>()) {
        _childTextBasedRectTransformScales.push_back(box);
        box->OnFinishedScale.Subscribe(this, &UniformTextBasedScale::CheckScalesFinished);
    }
    // Boxes may have finished before the subscription above, and their events would then have been
    // missed.
    CheckScalesFinished();
}

void UniformlyResizeChildren::Describe(Fields<UniformlyResizeChildren>& fields) {
    using Self = UniformlyResizeChildren;
    fields.Add("_onAwake", &Self::_onAwake)
        .Add("_widthLimit", &Self::_widthLimit)
        .Add("_heightLimit", &Self::_heightLimit)
        .Operation("Resize", &Self::Resize);
}

void UniformlyResizeChildren::Resize() {
    // Starts at 1, so children are never enlarged. With limits of 200 x 100, children of 300 x 80
    // and 100 x 50 give 1.5, and both are divided by it, which keeps their proportions to each
    // other. The limits must be above zero, as sizes are divided by them.
    float excess = 1;
    for (SceneObject* child : Object().Children()) {
        const Vec2 size = Rect::Of(*child).Size();
        excess = std::max({excess, size.x / _widthLimit, size.y / _heightLimit});
    }
    if (excess <= 1) return;
    // A rectangle's place is its anchored position, which the layout would otherwise put back.
    for (SceneObject* child : Object().Children()) {
        Rect& rect = Rect::Of(*child);
        rect.SetSize(rect.Size() / excess);
        rect.SetAnchoredPosition(rect.AnchoredPosition() / excess);
    }
}

void UniformlyResizeChildren::ResizeWithin(Vec2 limits) {
    // The limits are kept, so a later plain `Resize` uses them too.
    _widthLimit = limits.x;
    _heightLimit = limits.y;
    Resize();
}

void UniformlyResizeChildren::OnCreate() {
    if (_onAwake) Resize();
}

}  // namespace velmora
