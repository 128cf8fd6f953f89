#pragma once

#include "characters/containers/ContainerEnums.h"
#include "editor/tools/tutorial/TutorialChecks.h"

namespace velmora {

/// A step that the player has begun: it follows the events that the step names, and says when its checks pass. It is
/// apart from the window, which may close meanwhile. Destroying it drops its links and its timer.
class TutorialStep final : public Tracked {
public:
    explicit TutorialStep(AssetRef<TutorialWindowData> data);

    void CheckComplete();

    /// The listener may destroy the step.
    Event<> OnCompleted;

private:
    template <class... Args>
    void Link(ETutorialEventsToSubscribe flag, Event<Args...>& source);
    bool Names(ETutorialEventsToSubscribe flag) const;
    void LinkEditor();
    void LinkInput();
    void LinkLoneFlag();
    void LinkContainerState(EContainerState wanted);
    void OnAttachToContainer();
    void OnDetachFromContainer();

    AssetRef<TutorialWindowData> _data;
    TutorialChecks _checks;
    bool _isEvaluating = false;
};

}  // namespace velmora
