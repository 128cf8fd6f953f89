/*
 * Fits a tooltip box to its text, places it and keeps its pointers on the owner. Validate has to
 * succeed before a message is set or the box is placed, because those steps use the text without a
 * check. The box is sized before it is moved, since the distance from the owner depends on its
 * size.
 */
#include "ui/tooltips/UITooltip.h"

#include "core/util/Log.h"
#include "core/util/SceneObjectExtension.h"
#include "engine/gui/graphics/Text.h"
#include "ui/text/TextSizing.h"

namespace velmora {

void UITooltip::Describe(Fields<UITooltip>& fields) {
    fields.Inherit<UIExtendable>()
        .Add("_text", &UITooltip::_text)
        .Add("_directionalToolTipBoxes", &UITooltip::_directionalToolTipBoxes);
}

bool UITooltip::Validate() {
    if (!_text) _text = GetComponentBelow<Text>(ESearch::IncludeInactive);
    if (_text) return true;
    Log::PostLog(ESeverity::Error, this, "Tooltip has no text component");
    Object().Destroy();
    return false;
}

void UITooltip::SetMessage(const Term& message) {
    _text->SetTerm(message);
}

void UITooltip::SetMessageNonLocalized(std::string text) {
    _text->SetText(std::move(text));
}

void UITooltip::SetToolTipImageDirection(ETooltipPosition direction) {
    constexpr int SIDES = static_cast<int>(ETooltipPosition::Max);
    if (std::ssize(_directionalToolTipBoxes) < SIDES) {
        Log::PostLog(ESeverity::Warning, "Tooltip does not contain Objects for all directions");
        return;
    }
    // `Max` matches no index, so as a direction it shows none of these boxes.
    for (int side = 0; side < SIDES; ++side) {
        SceneObjectExtension::SetShown(_directionalToolTipBoxes[side], side == static_cast<int>(direction));
    }
}

void UITooltip::Position(ETooltipPosition targetPos, Vec2 ownerSize, bool keepWithinScreen) {
    auto* const sizing = RequireComponent<TextBasedRectTransformScale>();
    sizing->SetTooltipText(_text);
    sizing->Scale();
    // The text keeps its lines while the box grows and shrinks around it.
    _text->Area().SetSize(OwnRect().Size() - sizing->Padding());
    // The screen check is held back here, so that the slide it causes can be measured apart from
    // the move beside the owner.
    UIExtendable::Position(targetPos, ownerSize, false);
    const Vec2 besideOwner = OwnRect().AnchoredPosition();
    if (keepWithinScreen) KeepInScreen(targetPos);
    AimPointer(OwnRect().AnchoredPosition() - besideOwner);
}

// A box slid 20 to the right gets its pointers at -20, so they stay in line with the owner.
// Without a slide they return to zero.
void UITooltip::AimPointer(Vec2 slide) {
    for (const Ref<SceneObject>& box : _directionalToolTipBoxes) {
        if (SceneObject* pointer = box->Find("Pointer")) Rect::Of(*pointer).SetAnchoredPosition(-slide);
    }
}

}  // namespace velmora
