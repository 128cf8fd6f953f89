#pragma once

#include <vector>

#include "ui/popups/CreateTwoOptionPopUpButton.h"

namespace velmora {

class IAmResetable;

class ApplyOptionsButton final : public ButtonAction {
public:
    void OnPressed() override;
};

/// Leaves the settings, but asks first if changes are waiting for Apply.
class OptionsCancelButton final : public CreateTwoOptionPopUpButton {
public:
    void CreatePopup() override;
    void OnRightButtonPressed() override;
};

/// Resets the controls of the page that is shown.
class ResetOptionsButton final : public ButtonAction {
public:
    void OnPressed() override;

    std::vector<Ref<IAmResetable>> Options;
};

/// Erases all settings and progress without asking, and quits.
class ResetStatsButton final : public ButtonAction {
public:
    void OnPressed() override;
};

/// Shows its page of the settings in place of the last one, and drops the changes that wait for Apply.
class OptionsTab final : public ButtonAction {
public:
    static void Describe(Fields<OptionsTab>& fields);

    void OnPressed() override;

private:
    void OnStart() override;

    static inline Ref<SceneObject> _currentLinkedContent;

    Ref<SceneObject> _linkedTabContent;
    bool _selectOnStart = false;
    Ref<ResetOptionsButton> _resetButton;
    std::vector<Ref<IAmResetable>> _resetableOptions;
};

}  // namespace velmora
