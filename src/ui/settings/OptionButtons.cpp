/*
 * Runs the settings' buttons: applying, leaving, resetting and switching pages. The changes that
 * wait for Apply are held by `Options`; the buttons only run, test or clear them. The tabs share
 * one static reference to the page last shown, and a pressed tab hands its own page's controls to
 * the reset button, which then acts on that page alone.
 */
#include "ui/settings/OptionButtons.h"

#include "core/storage/SaveData.h"
#include "core/util/SceneObjectExtension.h"
#include "engine/Engine.h"
#include "engine/gui/controls/Button.h"
#include "play/campaign/ProgressData.h"
#include "ui/settings/OptionControls.h"
#include "ui/settings/Options.h"
#include "ui/windows/UIWindow.h"

namespace velmora {

void ApplyOptionsButton::OnPressed() {
    Options::ApplyBufferedActions();
}

void OptionsCancelButton::CreatePopup() {
    Options::HasBufferedActions() ? CreateTwoOptionPopUpButton::CreatePopup() : OnRightButtonPressed();
}

void OptionsCancelButton::OnRightButtonPressed() {
    // Closes only if this button's own window is on top, as `Back` is not told which window is
    // meant.
    if (GetComponentAbove<UIWindow>() == UIWindow::Top()) UIWindow::Back();
}

void ResetOptionsButton::OnPressed() {
    // `Options` is the member list here and hides the class of that name.
    for (const Ref<IAmResetable>& option : Options) {
        if (option) option->ResetToDefault();
    }
}

void ResetStatsButton::OnPressed() {
    SaveData::ClearData();
    ProgressData::Instance().ClearProgress();
    Engine::Quit();
}

void OptionsTab::Describe(Fields<OptionsTab>& fields) {
    fields.Add("_linkedTabContent", &OptionsTab::_linkedTabContent)
        .Add("_selectOnStart", &OptionsTab::_selectOnStart)
        .Add("_resetButton", &OptionsTab::_resetButton);
}

void OptionsTab::OnPressed() {
    if (_currentLinkedContent != _linkedTabContent) SceneObjectExtension::Disable(_currentLinkedContent);
    if (_resetButton) _resetButton->Options = _resetableOptions;
    Options::ClearBufferedActions();
    SceneObjectExtension::Enable(_linkedTabContent);
    _currentLinkedContent = _linkedTabContent;
}

void OptionsTab::OnStart() {
    if (_linkedTabContent) {
        // Collected before the click below is raised, since a press copies this list to the reset
        // button.
        for (IAmResetable* option : _linkedTabContent->GetComponentsBelow<IAmResetable>())
            _resetableOptions.emplace_back(option);
    }
    _selectOnStart ? OwnButton().LinkedButton().OnClicked.Raise() : SceneObjectExtension::Disable(_linkedTabContent);
}

}  // namespace velmora
