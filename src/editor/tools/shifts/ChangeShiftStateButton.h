#pragma once

#include "engine/text/Term.h"
#include "ui/ButtonAction.h"

namespace velmora {

class Selectable;

/// Shows the selected objects in the other shift too or, if they are in both, takes them out of this one.
class ChangeShiftStateButton final : public ButtonAction {
public:
    using OnPressedEvent = Event<>;

    static void Describe(Fields<ChangeShiftStateButton>& fields);

    /// Whether the object is shown in this shift, and in the other one exactly if it should be.
    static bool CheckEnabledInMode(const Selectable& selectable, bool shouldBeEnabled);

    /// For the tutorial, which does not know the button.
    static inline OnPressedEvent OnAnyEnabledInOtherShift;

    void OnPressed() override;
    void EnableSelectionInOtherState();
    void DisableSelectionInCurrentState();

private:
    void OnCreate() override;
    void OnFrame() override;

    /// Looking at the selection walks all of it, so a crowd that joins it in one frame shares a single look.
    void MarkStale() { _isStale = true; }
    void SetInteractionAvailable();
    void ShowLook(const SceneObject* icon, const Term& tooltip) const;

    Ref<SceneObject> _enableInOtherImage;
    Ref<SceneObject> _disableInPrimaryImage;
    Ref<SceneObject> _disableInSecondaryImage;
    Term _tooltipEnableInOtherText;
    Term _tooltipDisableInPrimaryText;
    Term _tooltipDisableInSecondaryText;
    OnPressedEvent _onEnableInOtherState;
    OnPressedEvent _onDisableInOtherState;
    bool _isEnable = true;
    bool _isStale = true;
};

}  // namespace velmora
