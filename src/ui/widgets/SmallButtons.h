/*
 * Declares small components that each tie one action to a button. Apart from
 * `ClickButtonOnSelect`, which reacts to selection, they derive from `ButtonAction` and act in
 * `OnPressed`. Their private fields are set through `Describe`, and the defaults here hold where
 * nothing is set.
 */
#pragma once

#include "core/flow/GameState.h"
#include "engine/scene/Template.h"
#include "ui/ButtonAction.h"

namespace velmora {

inline namespace engine {
class ScrollView;
}  // namespace engine
class InterstitialCreator;

/// Clicks its button as soon as that is selected.
class ClickButtonOnSelect final : public Component, public ISelectionTarget {
public:
    void OnSelect() override;
};

// Copies the text as it stands at the moment of the press.
class CopyTextToClipboardButton final : public ButtonAction {
public:
    static void Describe(Fields<CopyTextToClipboardButton>& fields);

    void OnPressed() override;

    std::string TextToCopy;
};

class OpenUrlButton final : public ButtonAction {
public:
    static void Describe(Fields<OpenUrlButton>& fields);

    void OnPressed() override;

    std::string Url;
    bool SteamURL = false;
};

/// Opens and closes the feedback form, where the build has one.
class OpenFeedbackWindowButton final : public ButtonAction {
public:
    static void Describe(Fields<OpenFeedbackWindowButton>& fields);

    void OnPressed() override;

private:
    Ref<SceneObject> _feedbackForm;
};

// Loads the scene of `_sceneType`. A derived class changes what a press does by overriding
// `OpenScene`, which `OnPressed` calls.
class OpenSceneButton : public ButtonAction {
public:
    static void Describe(Fields<OpenSceneButton>& fields);

    void OnPressed() override { OpenScene(); }
    virtual void OpenScene();

protected:
    ESceneType _sceneType = ESceneType::MainMenu;
};

/// Leaves for the main menu, and opens a window there.
class OpenMainMenuWindow final : public ButtonAction {
public:
    static void Describe(Fields<OpenMainMenuWindow>& fields);

    void OnPressed() override { StartRoutine(OpenWindowInMainMenu()); }

private:
    Routine OpenWindowInMainMenu();

    AssetRef<Template> _window;
    // Taken instead of `_window` if set.
    AssetRef<Template> _windowVLR3;
    Ref<InterstitialCreator> _interstitialCreator;
};

/// Scrolls a list by one step.
class ScrollableRectButton final : public ButtonAction {
public:
    static void Describe(Fields<ScrollableRectButton>& fields);

    void OnPressed() override;

private:
    void OnCreate() override;
    void ShareStepAmongEntries();

    // A share of the scroll range, added to the normalised position; a negative one scrolls the
    // other way. It is overwritten as the number of entries changes.
    float _scrollValue = 0.125f;
    Ref<ScrollView> _scrollRect;
    // If false, the step stays as given, however long the list is.
    bool _scrollValueChangesWithObjectCount = true;
    // The number of entries that `_scrollValue` was last scaled for, or 0 before the first
    // scaling.
    int _childCount = 0;
};

/// Does two things in turn.
class FlipFlopButton final : public ButtonAction {
public:
    static void Describe(Fields<FlipFlopButton>& fields);

    bool Flipped() const { return _flipped; }

    void OnPressed() override { InvokeCallbacks(); }
    void InvokeCallbacks();

private:
    Event<> _onFlipPressedCallbacks;
    Event<> _onFlopPressedCallbacks;
    // False means that the flip callbacks are next, true the flop callbacks.
    bool _flipped = false;
};

}  // namespace velmora
