#pragma once

#include "ui/ButtonAction.h"
#include "ui/popups/PopUpRequest.h"

namespace velmora {

/// A button that asks before it acts. Subclasses say what the two answers do.
class CreateTwoOptionPopUpButton : public ButtonAction {
public:
    static void Describe(Fields<CreateTwoOptionPopUpButton>& fields);

    void OnPressed() override { CreatePopup(); }
    void OnWindowCloseInput();

    virtual void CreatePopup();
    virtual void OnLeftButtonPressed() {}
    virtual void OnRightButtonPressed() {}

protected:
    AssetRef<Template> _popUpTemplate;
    Ref<SceneObject> _popUpParent;
    Term _popUpTitle;
    Term _popUpText;
    Term _rightButtonText;
    Term _leftButtonText;
};

}  // namespace velmora
