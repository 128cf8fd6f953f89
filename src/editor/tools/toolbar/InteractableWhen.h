#pragma once

#include "engine/scene/Component.h"

namespace velmora {

class Selectable;
class UIWindow;

/// Lets the button beside it be pressed only while something is selected.
class InteractableWhenSelected : public Component {
protected:
    /// Takes the object that has just been selected, if there is one, and the one that is leaving the selection,
    /// which is still a member while that is announced.
    virtual bool IsAvailable(const Selectable* selected, Selectable* leaving) const;

private:
    void OnCreate() override;
    void SetInteractionAvailable(const Selectable* selected, Selectable* leaving);
};

/// The same while input is the editor's.
class InteractableWhenInArchitect final : public InteractableWhenSelected {
private:
    bool IsAvailable(const Selectable*, Selectable*) const override;
};

/// The same while one character, and nothing else, is selected.
class InteractableWhenSkinSub final : public InteractableWhenSelected {
private:
    bool IsAvailable(const Selectable* selected, Selectable* leaving) const override;
};

/// When the last window closes, makes the button beside it as usable as it was when the first one opened.
class InteractableWhenNoOpenWindows final : public Component {
private:
    void OnCreate() override;
    void SetInteractionAvailable(UIWindow* window);

    bool _wasInteractable = true;
};

}  // namespace velmora
