#pragma once

#include "ui/windows/UIWindow.h"

namespace velmora {

/// A sheet that swallows the pointer while windows are open. It may spare the tutorial, which is played on the screen
/// behind its window.
class WindowBlocker : public Component {
public:
    void EnableUIBlock();
    void DisableUIBlock();

protected:
    void OnCreate() override;
    virtual bool SparesTutorial() const = 0;
    virtual bool IsInCharge() const { return true; }

private:
    bool _isSubbed = false;
};

/// The scene's blocker, which the game can also raise by itself. Only the first to be created acts.
class UIInteractionBlocker final : public WindowBlocker {
public:
    static void Describe(Fields<UIInteractionBlocker>& fields);

    /// Never empty: without a blocker it is one that belongs to no scene and does nothing.
    static Ref<UIInteractionBlocker> Instance();

private:
    void OnCreate() override;
    bool SparesTutorial() const override { return _dontAffectTutorial; }
    bool IsInCharge() const override { return _instance == this; }

    static inline Ref<UIInteractionBlocker> _instance;

    bool _dontAffectTutorial = true;
};

/// A blocker of which there may be any number.
class InstanceFreeUIInteractionBlocker final : public WindowBlocker {
public:
    static void Describe(Fields<InstanceFreeUIInteractionBlocker>& fields);

private:
    bool SparesTutorial() const override { return !_affectTutorial; }

    bool _affectTutorial = false;
};

}  // namespace velmora
