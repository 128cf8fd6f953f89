#pragma once

#include "ui/ButtonAction.h"

namespace velmora {

/// Shows the controls for adding a folder in place of the list of folders.
class EnableFolderCreation final : public ButtonAction {
public:
    static void Describe(Fields<EnableFolderCreation>& fields);

    void OnPressed() override;

private:
    Ref<SceneObject> _addFolderParent;
    Ref<SceneObject> _folderDropDownParent;
};

}  // namespace velmora
