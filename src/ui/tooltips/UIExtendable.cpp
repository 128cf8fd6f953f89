/*
 * Puts a box beside its owner by shifting the anchored position it already has, then slides it
 * back where the display would cut it off. The shift is in the parent's units and the overhang in
 * pixels, so the parent's scale converts between them.
 */
#include "ui/tooltips/UIExtendable.h"

#include "engine/platform/Display.h"

namespace velmora {

void UIExtendable::Describe(Fields<UIExtendable>& fields) {
    fields.Add("_offsets", &UIExtendable::_offsets);
}

void UIExtendable::Position(ETooltipPosition targetPos, Vec2 ownerSize, bool keepWithinScreen) {
    // Measured from centre to centre: an owner 100 wide, a box 60 wide and an offset of 10 give 50
    // + 30 + 10 = 90.
    const Vec2 distance = (ownerSize + OwnRect().Size()) * HALF + _offsets;
    Vec2 shift{1, 1};
    if (targetPos == ETooltipPosition::Left) shift.x = -distance.x;
    if (targetPos == ETooltipPosition::Right) shift.x = distance.x;
    if (targetPos == ETooltipPosition::Top) shift.y = distance.y;
    if (targetPos == ETooltipPosition::Bottom) shift.y = -distance.y;
    OwnRect().SetAnchoredPosition(OwnRect().AnchoredPosition() + shift);
    if (keepWithinScreen) KeepInScreen(targetPos);
}

void UIExtendable::KeepInScreen(ETooltipPosition preferredPos) {
    if (preferredPos == ETooltipPosition::Max) return;
    const bool isBeside = preferredPos == ETooltipPosition::Left || preferredPos == ETooltipPosition::Right;
    const EAxis axis = isBeside ? EAxis::Vertical : EAxis::Horizontal;
    const float pixelsPerUnit = Along(axis, Object().Parent()->Scale());
    if (pixelsPerUnit == 0) return;

    const float centre = Along(axis, Vec2(Position()));
    const float reach = Along(axis, OwnRect().Size()) * HALF * std::abs(pixelsPerUnit);
    const float beyondEnd = centre + reach - Along(axis, Vec2(Display::Size()));
    // With its centre at 30 and a reach of 50, the near edge lies 20 pixels out, which at two
    // pixels per unit is a slide of 10 units.
    const float pixels = beyondEnd > 0 ? -beyondEnd : std::max(0.0f, reach - centre);
    Vec2 position = OwnRect().AnchoredPosition();
    Along(axis, position) += pixels / pixelsPerUnit;
    OwnRect().SetAnchoredPosition(position);
}

}  // namespace velmora
