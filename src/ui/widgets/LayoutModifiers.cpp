/*
 * Adjusts positions, sizes, spacing and scale once, when each component is created or started. The
 * size and spacing modifiers either replace the present values or add to them, and the scale
 * modifier multiplies. Nothing keeps the earlier values, so a second run in the adding or scaling
 * case would build on the first.
 */
#include "ui/widgets/LayoutModifiers.h"

#include "core/util/Log.h"
#include "engine/gui/layout/LineLayout.h"
#include "engine/gui/layout/Rect.h"
#include "engine/platform/Display.h"
#include "ui/tweens/ShowAndHideTweens.h"

namespace velmora {

void CircularLayoutGroup::Describe(Fields<CircularLayoutGroup>& fields) {
    fields.Add("_objectsToReposition", &CircularLayoutGroup::_objectsToReposition)
        .Add("RotationOffsetInRadians", &CircularLayoutGroup::RotationOffsetInRadians)
        .Add("radius", &CircularLayoutGroup::_radius);
}

void CircularLayoutGroup::OnCreate() {
    // Overwrites whatever PositionOffset held, and is not updated when the display changes size
    // later.
    PositionOffset = Vec2(Display::Size()) / 2.0f;
    float angle = RotationOffsetInRadians;
    for (const Ref<SceneObject>& object : _objectsToReposition) {
        object->SetPosition(PositionOffset + _radius * Vec2(std::cos(angle), std::sin(angle)));
        // Four objects are a quarter turn apart, about 1.571 radians. With no rotation offset the
        // first sits at (radius, 0) from the middle. An empty list never gets here, so the
        // division has no zero case.
        angle += CIRCUMFERENCE / static_cast<float>(_objectsToReposition.size());
    }
}

void MobileUiRectTransformModifier::Describe(Fields<MobileUiRectTransformModifier>& fields) {
    using Self = MobileUiRectTransformModifier;
    fields.Add("_rectTransf", &Self::_rectTransf)
        .Add("_modifierMode", &Self::_modifierMode)
        .Add("_dimentions", &Self::_dimentions);
}

void MobileUiRectTransformModifier::OnCreate() {
    if (!_rectTransf) {
        Log::PostLog(ESeverity::Error, this, "No rectangle component is linked");
        return;
    }
    // Replace counts the present size offset as zero: a dimension of 20 on an offset of 30 gives
    // 50 with Add and 20 with Replace.
    _rectTransf->SetSizeOffset(_dimentions +
                               (_modifierMode == EModificationMode::Add ? _rectTransf->SizeOffset() : Vec2()));
}

void MobileUiSpacingModifier::Describe(Fields<MobileUiSpacingModifier>& fields) {
    using Self = MobileUiSpacingModifier;
    fields.Add("_layoutGroup", &Self::_layoutGroup)
        .Add("_modifierMode", &Self::_modifierMode)
        .Add("_spacingModifier", &Self::_spacingModifier)
        .Add("_offsetModifier", &Self::_offsetModifier);
}

void MobileUiSpacingModifier::OnCreate() {
    if (!_layoutGroup) {
        Log::PostLog(ESeverity::Error, this, "No vertical layout group is linked");
        return;
    }
    const bool adds = _modifierMode == EModificationMode::Add;
    // Empty insets as the base make Replace and Add share one sum for all four sides.
    const Insets base = adds ? _layoutGroup->Padding() : Insets();
    _layoutGroup->SetPadding({base.left + _offsetModifier.left, base.top + _offsetModifier.top,
                              base.right + _offsetModifier.right, base.bottom + _offsetModifier.bottom});
    // A modifier of 20 on a spacing of 10 gives 30 with Add and 20 with Replace.
    _layoutGroup->SetSpacing(_spacingModifier + (adds ? _layoutGroup->Spacing() : 0));
}

void MobileUiScaleModifier::Describe(Fields<MobileUiScaleModifier>& fields) {
    using Self = MobileUiScaleModifier;
    fields.Add("_scaleFactor", &Self::_scaleFactor)
        .Add("_applyScale", &Self::_applyScale)
        .Add("_applyOnMobile", &Self::_applyOnMobile)
        .Add("_applyOnSteamDeck", &Self::_applyOnSteamDeck);
}

void MobileUiScaleModifier::OnStart() {
    if (!_applyScale) return;
    // This only warns, and the scale below is still applied.
    if (GetComponent<ScaleTween>()) {
        Log::PostLog(ESeverity::Warning,
                     "ScaleTween and the mobile scale modifier will both try to scale this object which can result in "
                     "unwanted behavior.");
    }
    // Relative to the object's own scale: a factor of 1.5 on a scale of 2 gives 3. With
    // _applyOnMobile off the factor is 1 and nothing changes.
    Object().SetLocalScale(Object().LocalScale() * ScaleFactor());
}

}  // namespace velmora
