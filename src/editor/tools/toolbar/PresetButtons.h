#pragma once

#include "editor/tools/toolbar/ToolbarButton.h"
#include "ui/popups/CreateTwoOptionPopUpButton.h"

namespace velmora {

class AssetPickerPresetEntry;

/// Opens the window that saves the selection as a preset.
class SaveAsPresetButton final : public SelectionButton {
public:
    void OnPressed() override;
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
