#pragma once

#include "engine/text/Term.h"
#include "ui/ButtonAction.h"

namespace velmora {

inline namespace engine {
class TextField;
}

/// Makes the folder whose name was typed, and goes back to the list with that folder chosen.
class CreateSaveFolder final : public ButtonAction {
public:
    static void Describe(Fields<CreateSaveFolder>& fields);

    void OnPressed() override;
    /// Does nothing for a name that is banned or is no folder's name.
    void CreateNewFolder();
    void ActivateDropDown();

private:
    void OnCreate() override;
    void OnEnable() override;

    bool IsBanned(std::string_view name) const;

    Ref<TextField> _folderNameInputField;
    // Only one of these two is shown at a time.
    Ref<SceneObject> _dropDownParent;
    Ref<SceneObject> _addFolderParent;
    std::vector<Term> _bannedFolderNames;
};

}  // namespace velmora
