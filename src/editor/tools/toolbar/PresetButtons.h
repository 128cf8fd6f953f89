#pragma once

#include "editor/tools/toolbar/ToolbarButton.h"
#include "editor/tools/tutorial/TutorialEvents.h"
#include "ui/popups/CreateTwoOptionPopUpButton.h"

namespace velmora {

class AssetPickerPresetEntry;
class SavePresetButton;
class TutorialWindow;

/// Opens the window that saves the selection as a preset.
class SaveAsPresetButton final : public SelectionButton {
public:
    void OnPressed() override;

private:
    void OnCreate() override;
    void OnTutorialStartPhase(TutorialWindow* window, ETutorialEventsToSubscribe linkedEvent);
    void SetTutorialTag(std::string tag);

    /// What a preset is tagged with during the tutorial's step for it, and empty otherwise.
    std::string _tutorialTag;
    Ref<SavePresetButton> _saveButton;
};

/// Deletes the player's preset on whose tile it sits, after asking.
class DeletePresetButton final : public CreateTwoOptionPopUpButton {
public:
    static void Describe(Fields<DeletePresetButton>& fields);

    void OnLeftButtonPressed() override;

private:
    Ref<AssetPickerPresetEntry> _presetEntry;
};

}  // namespace velmora
