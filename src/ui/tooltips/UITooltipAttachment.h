#pragma once

#include "engine/scene/Template.h"
#include "ui/ButtonAction.h"
#include "ui/tooltips/UITooltip.h"

namespace velmora {

/// Gives a control a tooltip. The box is made when it is first needed, since most are never seen, and a control without
/// a message has none.
class UITooltipAttachment : public Component, public IHoverTarget {
public:
    static void Describe(Fields<UITooltipAttachment>& fields);

    /// The player's option.
    static inline bool EnableToolTips = true;

    /// None if the template is unusable.
    Ref<UITooltip> Tooltip();
    const Term& Message() const { return _message; }
    void SetMessage(const Term& message);
    /// For a text that is not a term, such as a name.
    void SetMessageNonLocalized(std::string text);
    bool ShowToolTip() const { return _showToolTip; }
    void SetShowToolTip(bool mayShow) { _showToolTip = mayShow; }

    void ShowTooltip();
    void HideTooltip();
    void OnDisplayStateChanged();

    void OnPointerEnter(const PointerEvent& eventData) override;
    void OnPointerExit(const PointerEvent& eventData) override;

private:
    static void ReadOptionOnce();

    void OnStart() override;
    void OnDisable() override { HideTooltip(); }
    void Refresh();

    static inline bool _intialized = false;

    AssetRef<Template> _tooltipRef;
    ETooltipPosition _tooltipPosition = ETooltipPosition::Top;
    Term _message;
    std::string _rawMessage;
    bool _keepWithinScreen = true;
    bool _activateDuringTutorial = false;
    bool _activateOnHover = true;
    bool _showToolTip = true;
    bool _isToolTipActive = false;
    Ref<UITooltip> _createdTooltip;
};

/// Switches a control's tooltip between its own text and another.
class SwapToolTipMessage final : public ButtonAction {
public:
    static void Describe(Fields<SwapToolTipMessage>& fields);

    void OnPressed() override;
    void SwapMessage() { SwapMessage(!_isSwapped); }
    void SwapMessage(bool isSwapped);

private:
    void OnStart() override { FindAttachment(); }
    void FindAttachment();

    Term _message;
    bool _buttonListener = true;
    Term _originalTerm;
    Ref<UITooltipAttachment> _toolTipAttachment;
    bool _isSwapped = false;
};

}  // namespace velmora
