#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "input/InputEnums.h"

namespace velmora {

class ControllerNavigationBase;

/// Decides which control the gamepad has selected. It keeps the open screens in the order in which they opened, finds a
/// new selection when the old one is lost, and follows the player between gamepad and mouse.
class NavigationHelper final : public Component {
public:
    static Ref<NavigationHelper> Instance() { return _instance; }
    /// `SetCurrentSelected`, if there is an instance.
    static void Select(SceneObject* target);

    void Add(ControllerNavigationBase* context);
    void Remove(ControllerNavigationBase* context);
    Ref<ControllerNavigationBase> GetLatestNavigationBase() const;

    /// Without a gamepad nothing stays selected, and the target is remembered for when one is picked up.
    void SetCurrentSelected(SceneObject* target);
    void SetLastAttemptedSelection(SceneObject* target) { _lastAttemptedSelection = target; }
    bool ResolvingSelection() const { return _resolvingSelection; }
    /// A frame later, switches the gamepad's pointer as the newest context wants it.
    void HandleVirtualCursor();

private:
    void OnCreate() override;
    void OnFrame() override { HandleSelectionLoss(); }

    void ToggleControllerSelection(EControlScheme newScheme);
    void HandleSelectionLoss();
    Routine RecoverSelection();
    SceneObject* FindReplacement() const;
    Routine ApplyVirtualCursorLater();
    void ApplyVirtualCursor() const;

    static inline Ref<NavigationHelper> _instance;

    /// Oldest first.
    std::vector<Ref<ControllerNavigationBase>> _navigationResolutionOrder;
    Ref<SceneObject> _lastAttemptedSelection;
    bool _resolvingSelection = false;
};

}  // namespace velmora
