/*
 * Creates, fills, places, shows and hides the tooltip of a control, and lets a button swap its
 * message. Pointer, tutorial and operation calls lead to ShowTooltip, which checks its conditions,
 * makes the box on first use, refreshes it and only then enables it. The message is either a term
 * or a raw text, and setting one clears the other.
 */
#include "ui/tooltips/UITooltipAttachment.h"

#include "core/storage/OptionKeys.h"
#include "core/storage/SaveData.h"
#include "core/util/SceneObjectExtension.h"
#include "editor/tools/tutorial/TutorialHandler.h"
#include "engine/assets/Assets.h"

namespace velmora {

namespace {

constexpr std::string_view STANDARD_TOOLTIP = "templates/tooltip";

}  // namespace

void UITooltipAttachment::Describe(Fields<UITooltipAttachment>& fields) {
    using Self = UITooltipAttachment;
    fields.Add("_tooltipRef", &Self::_tooltipRef)
        .Add("_tooltipPosition", &Self::_tooltipPosition)
        .Add("_message", &Self::_message)
        .Add("_keepWithinScreen", &Self::_keepWithinScreen)
        .Add("_activateDuringTutorial", &Self::_activateDuringTutorial)
        .Add("_activateOnHover", &Self::_activateOnHover)
        .Add("_showToolTip", &Self::_showToolTip)
        .Operation("ShowTooltip", &Self::ShowTooltip)
        .Operation("HideTooltip", &Self::HideTooltip)
        .Operation("SetShowToolTip", &Self::SetShowToolTip)
        .Operation("OnDisplayStateChanged", &Self::OnDisplayStateChanged);
}

Ref<UITooltip> UITooltipAttachment::Tooltip() {
    if (_createdTooltip) return _createdTooltip;
    const AssetRef<Template> source = _tooltipRef ? _tooltipRef : Assets::Require<Template>(STANDARD_TOOLTIP);
    const Ref<UITooltip> tooltip = source->Instantiate(&Object())->GetComponent<UITooltip>();
    // Only a box that passes is kept, so an unusable template is tried and reported again at the
    // next call.
    if (!tooltip->Validate()) return nullptr;
    tooltip->SetToolTipImageDirection(_tooltipPosition);
    return _createdTooltip = tooltip;
}

void UITooltipAttachment::SetMessage(const Term& message) {
    _message = message;
    _rawMessage.clear();
    OnDisplayStateChanged();
}

void UITooltipAttachment::SetMessageNonLocalized(std::string text) {
    _message = {};
    _rawMessage = std::move(text);
    OnDisplayStateChanged();
}

void UITooltipAttachment::ShowTooltip() {
    // Set before the checks, so that OnDisplayStateChanged can try again once a missing text or a
    // cleared flag has changed.
    _isToolTipActive = true;
    const bool hasText = !_message.IsEmpty() || !_rawMessage.empty();
    // Tooltip() stands last, so that no box is made while one of the other conditions fails.
    if (!hasText || !_showToolTip || !EnableToolTips || !Tooltip()) return;
    Refresh();
    SceneObjectExtension::Enable(&_createdTooltip->Object());
}

void UITooltipAttachment::HideTooltip() {
    _isToolTipActive = false;
    // Asks the field and not Tooltip(), which would create a box merely to hide it.
    if (_createdTooltip) SceneObjectExtension::Disable(&_createdTooltip->Object());
}

void UITooltipAttachment::OnDisplayStateChanged() {
    if (_isToolTipActive) ShowTooltip();
}

void UITooltipAttachment::OnPointerEnter(const PointerEvent&) {
    if (_activateOnHover) ShowTooltip();
}

void UITooltipAttachment::OnPointerExit(const PointerEvent&) {
    if (_activateOnHover) HideTooltip();
}

void UITooltipAttachment::ReadOptionOnce() {
    // The flag is static, so the first attachment to start reads the option for all of them.
    if (std::exchange(_intialized, true)) return;
    // A missing entry is stored as true, so that tooltips are on until the option is changed.
    if (!SaveData::TryGetBool(EToggleOptions::ToolTips)) SaveData::SetBool(EToggleOptions::ToolTips, true);
    EnableToolTips = SaveData::GetBool(EToggleOptions::ToolTips);
}

void UITooltipAttachment::OnStart() {
    ReadOptionOnce();
    if (!_activateDuringTutorial) return;
    TutorialHandler::OnTutorialStart.Subscribe(this, &UITooltipAttachment::ShowTooltip);
    TutorialHandler::OnTutorialEnd.Subscribe(this, &UITooltipAttachment::HideTooltip);
}

void UITooltipAttachment::Refresh() {
    // Placed anew each time, since the control may have moved and the text may be in another language.
    _rawMessage.empty() ? _createdTooltip->SetMessage(_message) : _createdTooltip->SetMessageNonLocalized(_rawMessage);
    // Position adds its shift to the present place, so without this reset the box would move
    // further off at each showing.
    Rect::Of(_createdTooltip->Object()).SetAnchoredPosition({});
    _createdTooltip->Position(_tooltipPosition, Rect::Of(Object()).Size(), _keepWithinScreen);
}

void SwapToolTipMessage::Describe(Fields<SwapToolTipMessage>& fields) {
    using Self = SwapToolTipMessage;
    fields.Add("_message", &Self::_message)
        .Add("_buttonListener", &Self::_buttonListener)
        .Operation("SwapMessage", static_cast<void (Self::*)(bool)>(&Self::SwapMessage));
}

void SwapToolTipMessage::OnPressed() {
    if (_buttonListener) SwapMessage();
}

void SwapToolTipMessage::SwapMessage(bool isSwapped) {
    // The original term has to be read before SetMessage overwrites it, even if a swap comes
    // before OnStart.
    FindAttachment();
    _isSwapped = isSwapped;
    _toolTipAttachment->SetMessage(isSwapped ? _message : _originalTerm);
}

void SwapToolTipMessage::FindAttachment() {
    // A second read could take the swapped message for the original.
    if (_toolTipAttachment) return;
    _toolTipAttachment = RequireComponent<UITooltipAttachment>();
    _originalTerm = _toolTipAttachment->Message();
}

}  // namespace velmora
