#pragma once

#include "engine/scene/Template.h"
#include "ui/ButtonAction.h"

namespace velmora {

/// Starts the tutorial, or brings back the window of the one that runs.
class StartTutorialButton final : public ButtonAction {
public:
    static void Describe(Fields<StartTutorialButton>& fields);

    void OnPressed() override;

private:
    void OnCreate() override;
    /// Outlives the button, whose window may close meanwhile.
    static Routine CreateHandler(Ref<StartTutorialButton> button);
    void OnTutorialAwake() const;

    static inline RoutineHandle _instantiationRoutine;

    AssetRef<Template> _tutorialHandlerReference;
    int _startSection = 1;
    /// It is in a window that closes when a tutorial starts.
    bool _isWindow = false;
    Event<> _onTutorialStarted;
    bool _pressed = false;
};

class SkipTutorialButton final : public ButtonAction {
public:
    void OnPressed() override;
};

class GoBackTutorialButton final : public ButtonAction {
public:
    void OnPressed() override;
};

/// Forces its button on or off while the tutorial is in view, and then gives it the state that it would have had.
class SetInteractableDuringTutorial final : public Component {
public:
    static void Describe(Fields<SetInteractableDuringTutorial>& fields);

private:
    void OnCreate() override { _linkedButton = RequireComponent<UIButton>(); }
    void OnStart() override;
    void OnTutorialStart();
    void OnTutorialEnd();
    void Force();
    void Hear(bool interactable);
    void Restore();
    Routine RestoreAfterShift();

    bool _isInteractable = false;

    Ref<UIButton> _linkedButton;
    bool _wasInteractable = true;
    /// From when the button is forced until it is given back.
    bool _forced = false;
    /// What the button was last set to while it was forced.
    bool _heard = false;
    RoutineHandle _restoring;
};

/// Puts the `FlipFlopButton` of its object into a known state when the first tutorial starts.
class ActivateFlipFlopTutorial final : public Component {
public:
    static void Describe(Fields<ActivateFlipFlopTutorial>& fields);

private:
    void OnCreate() override;
    void OnTutorialStart();

    /// The button is pressed if its `Flipped` is this.
    bool _shouldBeFlip = true;
};

}  // namespace velmora
