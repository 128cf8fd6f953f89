#pragma once

#include "engine/scene/Component.h"
#include "ui/popups/PopUpRequest.h"

namespace velmora {

/// Holds the texts of a question with one, two or three answers, and reports the answer by an event.
class ThreeOptionPopUpCreator final : public Component {
public:
    using OnButtonPressed = Event<>;

    static void Describe(Fields<ThreeOptionPopUpCreator>& fields);

    void CreatePopupThreeOptions(bool asWindow);
    /// Left and right.
    void CreatePopupTwoOptions(bool asWindow);
    /// The middle one.
    void CreatePopupOneOption();

    OnButtonPressed OnLeftButtonPressed;
    OnButtonPressed OnMiddleButtonPressed;
    OnButtonPressed OnRightButtonPressed;

private:
    PopUpOption Option(const Term& text, const OnButtonPressed& event);
    void CreatePopup(const Term& message, std::vector<PopUpOption> buttons, bool asWindow);

    AssetRef<Template> _popUpTemplate;
    Ref<SceneObject> _popUpParent;
    Term _popUpTitle;
    Term _threeOptionText;
    Term _twoOptionText;
    Term _oneOptionText;
    Term _rightButtonText;
    Term _middleButtonText;
    Term _leftButtonText;
};

}  // namespace velmora
