/*
 * Adds the eight component types of the saving tools to the registry it is given, the buttons in
 * one call and the save folder types in the other.
 */
#include "app/GameTypes.h"
#include "editor/saving/CleanMapButton.h"
#include "editor/saving/ConfirmSaveButton.h"
#include "editor/saving/CreateSaveFolder.h"
#include "editor/saving/DeleteSaveFolder.h"
#include "editor/saving/LoadSaveFolders.h"
#include "editor/saving/SavePresetButton.h"
#include "editor/saving/SerializeSceneButton.h"

namespace velmora {

void RegisterEditorSavingTypes(TypeRegistry& types) {
    types.Add<CleanMapButton, ConfirmSaveButton, SavePresetButton, SerializeSceneButton>();
    types.Add<CreateSaveFolder, DeleteSaveFolder, LoadSaveFolders, UpdateSaveFolder>();
}

}  // namespace velmora
