#pragma once

#include <string>
#include <vector>

#include "engine/scene/Template.h"
#include "ui/ButtonAction.h"

namespace velmora {

inline namespace engine {
class Image;
class Sprite;
}  // namespace engine

class ProfileImageDatabase;

/// A button that makes its picture the player's.
class ProfileImageOption final : public ButtonAction {
public:
    static void Describe(Fields<ProfileImageOption>& fields);

    /// Without a picture it shows the one that has that id.
    void SetProfileImageSettings(int id, const AssetRef<Sprite>& selectedImage);
    const std::string& GetProfileImageName() const;
    void OnPressed() override { OnProfileImageSelected(); }
    void OnProfileImageSelected();

private:
    int _selectId = 0;
    Ref<Image> _imageDisplay;
};

/// The chooser's grid, with a button for each picture below its object. Choosing another closes the window.
class ProfileImageOptionContent final : public Component {
public:
    static void Describe(Fields<ProfileImageOptionContent>& fields);

    /// Shows only the pictures whose names contain the identifier.
    void ApplyTab(std::string_view identifier);

private:
    void OnCreate() override;
    void OnDestroy() override;
    void UpdateSelectedView(const AssetRef<Sprite>& selectedImage);
    void CloseSelectionWindow();

    AssetRef<ProfileImageDatabase> _profileImageDatabase;
    AssetRef<Template> _profileImageOptionTemplate;
    int _optionsIdentifier = -1;
    std::vector<Ref<ProfileImageOption>> _options;
};

class ProfileImageContentTab final : public Component {
public:
    static void Describe(Fields<ProfileImageContentTab>& fields);

    void ApplyTab() { _profileImageContent->ApplyTab(_tabIdentifier); }

private:
    void OnCreate() override;

    Ref<ProfileImageOptionContent> _profileImageContent;
    std::string _tabIdentifier;
};

/// Stores a random picture for the player, which shows when the account is next loaded.
class RandomProfileImagePicker final : public ButtonAction {
public:
    void OnPressed() override { PickRandomImage(); }
    static void PickRandomImage();
};

}  // namespace velmora
