/*
 * On a press, enables the object that holds the controls for adding a folder and then disables the
 * one that holds the drop-down.
 */
#include "ui/widgets/EnableFolderCreation.h"

#include "core/util/SceneObjectExtension.h"

namespace velmora {

void EnableFolderCreation::Describe(Fields<EnableFolderCreation>& fields) {
    fields.Add("_addFolderParent", &EnableFolderCreation::_addFolderParent)
        .Add("_folderDropDownParent", &EnableFolderCreation::_folderDropDownParent);
}

void EnableFolderCreation::OnPressed() {
    SceneObjectExtension::Enable(_addFolderParent);
    SceneObjectExtension::Disable(_folderDropDownParent);
}

}  // namespace velmora
