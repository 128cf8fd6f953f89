#pragma once

#include "engine/scene/Component.h"
#include "engine/text/Term.h"

namespace velmora {

inline namespace engine {
class Text;
}
class TutorialWindowData;
class UIButton;
class WindowBackButton;

/// Shows one step of the tutorial, or else the closing message, and leaves the editor usable behind it.
class TutorialWindow final : public Component {
public:
    static void Describe(Fields<TutorialWindow>& fields);

    const AssetRef<TutorialWindowData>& LinkedData() const { return _linkedData; }
    /// Shows the step, and prepares the editor for it. It is ignored while the last one's example is on its way.
    void SetLinkedData(AssetRef<TutorialWindowData> step);
    /// Returns to the closing message, without running the step's `StartEvent`.
    void ForgetStep();
    void InstantiateObject();
    /// Closes it as its close button does, unless the key is meant for the editor behind it.
    void OnWindowCloseInput();

    /// The step is only there to be read.
    bool OnlyUpdateVisual = false;

private:
    void OnCreate() override;
    void OnDestroy() override { LeaveStep(); }
    void LeaveStep() const;
    void UpdateValues();
    void SetMessageEnd(float rightAnchor) const;
    Routine SpawnExample(AssetRef<TutorialWindowData> step);
    void OnNextPressed() const;
    void AwaitPlayer() const;
    void UpdateWindowInput() const;

    Ref<UIButton> _nextButton;
    Ref<Text> _messageObject;
    Ref<Text> _nextObject;
    Ref<Text> _skipObject;
    /// Receives the example.
    Ref<SceneObject> _parent;
    /// The buttons, which mean nothing without a step.
    Ref<SceneObject> _stepControls;
    Ref<WindowBackButton> _closeButton;
    /// On the next button while the player is at the step's task.
    Term _waitingText;

    Term _closingMessage;
    float _messageEndBesideExample = 0;
    AssetRef<TutorialWindowData> _linkedData;
    RoutineHandle _instantiateObjectRoutine;
};

}  // namespace velmora
