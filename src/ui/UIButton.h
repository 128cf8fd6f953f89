#pragma once

#include "engine/gui/events/Targets.h"
#include "engine/scene/Component.h"

namespace velmora {

inline namespace engine {
class Button;
}  // namespace engine

/// Stands beside every toolkit button of the game. It turns what happens to the button into events, presses the
/// `ButtonAction`s of its object, and greys the button out while a shift passes in play.
class UIButton : public Component, public IHoverTarget, public ISelectionTarget {
public:
    using ButtonEvent = Event<>;
    using InteractableEvent = Event<bool>;
    using CursorEvent = Event<const PointerEvent&>;

    static void Describe(Fields<UIButton>& fields);

    Button& LinkedButton() const;
    bool IsInteractable() const;
    /// Raises the event even if nothing changes.
    void SetInteractable(bool interactable);
    /// The flag that it has, or while a shift greys it out, the one that the end of the shift will give back.
    bool IsInteractableAfterShift() const {
        return _interactableChanged ? _interactableStatePreShift && !_switchedOffSinceRecorded : IsInteractable();
    }
    /// While a shift greys the button out or gives its flag back, which changes nothing that other code wants of it.
    bool IsSetForShift() const { return _isSetForShift; }
    /// Acts as a click does, and so only while the button is active and interactable.
    void PressButton();

    void OnPointerEnter(const PointerEvent& eventData) override;
    void OnPointerExit(const PointerEvent& eventData) override;
    void OnSelect() override { OnSelected.Raise(); }

    ButtonEvent OnPressed;
    ButtonEvent OnSelected;
    InteractableEvent OnInteractableChanged;
    CursorEvent OnCursorEnter;
    CursorEvent OnCursorExit;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnButtonPress();
    void RecordInteractable();
    void DisableButtonDuringShift();
    void EnableButtonDuringShift();
    void SetInteractableForShift(bool interactable);

    bool _disableShiftInteractableManagement = false;
    bool _interactableStatePreShift = true;
    bool _interactableChanged = false;
    /// By the last call of `SetInteractable` from other code since the flag above was recorded.
    bool _switchedOffSinceRecorded = false;
    bool _isSetForShift = false;
};

}  // namespace velmora
