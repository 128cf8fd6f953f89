#pragma once

#include "engine/scene/Component.h"

namespace velmora {

/// A screen, window or pop-up as the gamepad knows it. While enabled, it is one of `NavigationHelper`'s contexts.
class ControllerNavigationBase : public Component {
public:
    static void Describe(Fields<ControllerNavigationBase>& fields);

    /// Whether the gamepad points here, and does not move the selection.
    bool VirtualCursorEnabled() const { return _virtualCursorEnableOnStart; }
    Ref<SceneObject> DefaultSelected() const { return _fallbackSelection; }
    virtual void SelectFallback();

protected:
    void OnEnable() override;
    void OnDisable() override;

    Ref<SceneObject> _fallbackSelection;

private:
    bool _virtualCursorEnableOnStart = false;
};

/// A context that selects its fallback when it opens.
class ControllerNavigationGroup final : public ControllerNavigationBase {
private:
    void OnEnable() override;
};

}  // namespace velmora
