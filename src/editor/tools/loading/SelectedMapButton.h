#pragma once

#include "ui/popups/CreateTwoOptionPopUpButton.h"

namespace velmora {

class TextAlphaChanger;

/// A button that asks before it does something to the map that is selected in a list, and is dimmed while none is.
class SelectedMapButton : public CreateTwoOptionPopUpButton {
public:
    static void Describe(Fields<SelectedMapButton>& fields);

    void SetInteractable(bool interactable) const;

protected:
    /// Tells the player that it did not work.
    PopUpRequest FailureNotice() const;

private:
    void OnCreate() override { SetInteractable(false); }

    Ref<TextAlphaChanger> _textAlpha;
    Term _failedTitle;
    Term _failedText;
    Term _acceptText;
};

}  // namespace velmora
