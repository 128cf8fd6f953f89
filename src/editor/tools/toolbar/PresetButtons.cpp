#include "editor/tools/toolbar/PresetButtons.h"

#include "editor/panels/catalogue/AssetPickerPresetEntry.h"
#include "editor/tools/context/ContextMenu.h"
#include "map/catalogue/EntityDataCollection.h"
#include "ui/windows/UIWindow.h"

namespace velmora {

void SaveAsPresetButton::OnPressed() {
    UIWindow::Open(ContextMenu::PresetWindowRef());
}

void DeletePresetButton::Describe(Fields<DeletePresetButton>& fields) {
    fields.Inherit<CreateTwoOptionPopUpButton>().Add("_presetEntry", &DeletePresetButton::_presetEntry);
}

void DeletePresetButton::OnLeftButtonPressed() {
    if (_presetEntry)
        EntityDataCollection::Instance()->RemoveRuntimePresetData(_presetEntry->LinkedPresetEntityData->PresetName);
}

}  // namespace velmora
