#pragma once

#include "engine/scene/Component.h"
#include "engine/text/Term.h"

namespace velmora {

inline namespace engine {
class Dropdown;
}
class DeleteSaveFolder;

/// Fills the dropdown on its object with the save root, the folders in it and, if it has a text, the entry for
/// downloaded maps.
class LoadSaveFolders final : public Component {
public:
    static constexpr int ROOT_ENTRY = 0;

    static void Describe(Fields<LoadSaveFolders>& fields);

    Dropdown& List() const;
    /// Nothing for the root and for the downloaded maps.
    std::optional<std::string> FolderAt(int entry) const;
    bool IsOnlineMapsEntry(int entry) const { return entry > std::ssize(_folders); }

    /// Lists the folders again and shows the root.
    void LoadFolders();
    /// Chooses that folder's entry, or the root when there is none.
    void Show(std::string_view folder) const;

private:
    void OnCreate() override;

    void FillDropdown(std::vector<std::string> folders);

    Ref<DeleteSaveFolder> _deleteFolderButton;
    Term _onlineMapsOption;
    std::vector<std::string> _folders;
};

/// Makes the folder that the `LoadSaveFolders` on its object shows the one that maps are saved to.
class UpdateSaveFolder final : public Component {
public:
    void SetSaveFolder(int value);

private:
    void OnStart() override;
};

}  // namespace velmora
