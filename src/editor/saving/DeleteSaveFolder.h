#pragma once

#include "ui/popups/CreateTwoOptionPopUpButton.h"

namespace velmora {

class ImageAlphaChanger;
class LoadSaveFolders;

/// Deletes the folder that a list shows, with the maps in it, once the player has confirmed it.
class DeleteSaveFolder final : public CreateTwoOptionPopUpButton {
public:
    using DeleteFolderEvent = Event<>;

    static void Describe(Fields<DeleteSaveFolder>& fields);

    void OnPressed() override { CreateDeletePopUp(); }
    void OnLeftButtonPressed() override { DeleteFolder(); }

    void CreateDeletePopUp();
    void ChangeFolder(int value);
    void DeleteFolder();

    DeleteFolderEvent OnFolderDeletion;

private:
    void OnStart() override;

    Ref<LoadSaveFolders> _folderDropDown;
    Ref<ImageAlphaChanger> _imageAlpha;
    Term _failedText;
    Term _acceptText;
    /// Nothing while the list shows what cannot be deleted.
    std::optional<std::string> _folderName;
};

}  // namespace velmora
