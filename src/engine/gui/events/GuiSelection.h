#pragma once

#include "engine/base/Service.h"
#include "engine/gui/events/Targets.h"

namespace velmora::inline engine {

/// The one object that keyboard and gamepad act on.
class GuiSelection : public Service<GuiSelection> {
public:
    static SceneObject* Current() { return Get()._current; }
    /// Deselects the former one first. Selecting what is selected does nothing.
    static void Set(SceneObject* object);
    /// The same for a pointer, which needs no focus ring to know where it is.
    static void SetByPointer(SceneObject* object);
    static bool IsFocusShown() { return Get()._isFocusShown; }

    /// Whether move, submit and cancel are sent.
    static bool IsNavigationEnabled() { return Get()._isNavigationEnabled; }
    static void SetNavigationEnabled(bool enabled) { Get()._isNavigationEnabled = enabled; }

    static void Move(ENavigation direction);
    static void Submit();
    static void Cancel();

    /// Lets go of a selection that has been hidden or destroyed.
    void DropIfGone();

private:
    void Change(SceneObject* object);

    Ref<SceneObject> _current;
    int _changeCount = 0;
    bool _isFocusShown = false;
    bool _isNavigationEnabled = true;
};

}  // namespace velmora::inline engine
