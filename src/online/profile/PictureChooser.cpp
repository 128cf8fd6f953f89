/*
 * Lets the player choose a profile picture from the picture database. ProfileImageOptionContent
 * makes an option for each picture on offer and links the buttons by a shared identifier, while
 * ProfileImageOption passes its picture and id to AccountManager. A changed selection closes the
 * window, and ApplyTab narrows the visible options by picture name.
 */
#include "online/profile/PictureChooser.h"

#include "core/assets/MediaDatabases.h"
#include "engine/assets/Assets.h"
#include "engine/base/Random.h"
#include "engine/gui/graphics/Image.h"
#include "engine/render/Sprite.h"
#include "online/accounts/AccountManager.h"
#include "ui/widgets/SelectButton.h"
#include "ui/windows/UIWindow.h"

namespace velmora {
namespace {

AssetRef<ProfileImageDatabase> Pictures() {
    return Assets::Require<ProfileImageDatabase>("ProfileImageDatabase");
}

}  // namespace

void ProfileImageOption::Describe(Fields<ProfileImageOption>& fields) {
    fields.Add("_imageDisplay", &ProfileImageOption::_imageDisplay);
}

// Without a sprite, the picture is looked up in the database by the same id. The id is kept
// because OnProfileImageSelected passes it on together with the sprite.
void ProfileImageOption::SetProfileImageSettings(int id, const AssetRef<Sprite>& selectedImage) {
    _selectId = id;
    _imageDisplay->SetSprite(selectedImage ? selectedImage : Pictures()->GetObjectByID(id));
}

// The display must have a sprite by now, which SetProfileImageSettings gives it.
const std::string& ProfileImageOption::GetProfileImageName() const {
    return _imageDisplay->CurrentSprite()->AssetName();
}

void ProfileImageOption::OnProfileImageSelected() {
    AccountManager::SetProfilePicture(_imageDisplay->CurrentSprite(), _selectId);
}

void ProfileImageOptionContent::Describe(Fields<ProfileImageOptionContent>& fields) {
    fields.Add("_profileImageDatabase", &ProfileImageOptionContent::_profileImageDatabase)
        .Add("_profileImageOptionTemplate", &ProfileImageOptionContent::_profileImageOptionTemplate);
}

void ProfileImageOptionContent::OnCreate() {
    // Claimed before the options are built, because UpdateSelectedView links every button to it.
    // OnDestroy gives it back.
    _optionsIdentifier = SelectButton::GetNextAvailableIdentifier(true);
    if (const AssetRef<Sprite> picture = AccountManager::GetProfilePicture()) UpdateSelectedView(picture);
}

void ProfileImageOptionContent::OnDestroy() {
    SelectButton::ReleaseIdentifierClaim(_optionsIdentifier);
}

void ProfileImageOptionContent::UpdateSelectedView(const AssetRef<Sprite>& selectedImage) {
    for (const auto& [id, picture] : _profileImageDatabase->Objects) {
        // That one stands for an unknown player.
        if (id == 0) continue;

        auto* option = _profileImageOptionTemplate->Instantiate(&Object())->GetComponent<ProfileImageOption>();
        option->SetProfileImageSettings(id, picture);
        // Kept so that ApplyTab can show and hide the options later without building them again.
        _options.emplace_back(option);

        auto* button = option->RequireComponent<SelectButton>();
        button->SetLinkedIdentifier(_optionsIdentifier);
        // Selected before the subscription below, so a change raised by this first selection does
        // not reach CloseSelectionWindow while the options are still being built.
        if (picture == selectedImage) button->Select();
        button->SelectionChange.Subscribe(this, &ProfileImageOptionContent::CloseSelectionWindow);
    }
}

void ProfileImageOptionContent::CloseSelectionWindow() {
    // A second press may come while the window is still animating away.
    if (UIWindow::Top() == GetComponentAbove<UIWindow>()) UIWindow::Back();
}

// The identifier may stand anywhere in the picture's asset name, and upper and lower case count as
// different. An empty identifier is found in every name and so shows all options.
void ProfileImageOptionContent::ApplyTab(std::string_view identifier) {
    for (const auto& option : _options) {
        option->Object().SetActive(option->GetProfileImageName().find(identifier) != std::string::npos);
    }
}

void ProfileImageContentTab::Describe(Fields<ProfileImageContentTab>& fields) {
    fields.Add("_profileImageContent", &ProfileImageContentTab::_profileImageContent)
        .Add("_tabIdentifier", &ProfileImageContentTab::_tabIdentifier);
}

void ProfileImageContentTab::OnCreate() {
    RequireComponent<SelectButton>()->SelectionChange.Subscribe(this, &ProfileImageContentTab::ApplyTab);
}

void RandomProfileImagePicker::PickRandomImage() {
    AccountManager::SetProfilePictureId(Random::Int(0, static_cast<int>(Pictures()->Objects.size())));
}

}  // namespace velmora
