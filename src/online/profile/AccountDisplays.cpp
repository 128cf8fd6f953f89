/*
 * Keeps the interface elements that show the player's account in step with AccountManager.
 * AccountDisplay subscribes on creation, and each derived class supplies a Refresh that fetches
 * the current values itself. What a public setter shows therefore lasts only until the next
 * Refresh.
 */
#include "online/profile/AccountDisplays.h"

#include "core/util/SceneObjectExtension.h"
#include "engine/gui/controls/Control.h"
#include "engine/gui/graphics/Image.h"
#include "engine/gui/graphics/Text.h"
#include "online/accounts/AccountManager.h"

namespace velmora {

void AccountDisplay::OnCreate() {
    // Refresh is virtual, so the call reaches the derived class. A derived class that overrides
    // OnCreate would lose this subscription.
    AccountManager::OnAccountDataReload.Subscribe(this, &AccountDisplay::Refresh);
}

void MainMenuProfile::Describe(Fields<MainMenuProfile>& fields) {
    fields.Add("_loginButtonsParent", &MainMenuProfile::_loginButtonsParent)
        .Add("_accountInfoParent", &MainMenuProfile::_accountInfoParent)
        .Add("_openProfileButton", &MainMenuProfile::_openProfileButton)
        .Add("_profileActions", &MainMenuProfile::_profileActions)
        .Add("_loadingObject", &MainMenuProfile::_loadingObject);
}

void MainMenuProfile::Refresh() {
    // The name alone decides which of the two parents is shown, so they are never both asked to
    // appear.
    const bool hasName = !AccountManager::GetName().empty();
    SceneObjectExtension::Disable(_loadingObject);
    SceneObjectExtension::SetShown(_loginButtonsParent, !hasName);
    SceneObjectExtension::SetShown(_accountInfoParent, hasName);
    SceneObjectExtension::SetShown(_profileActions, hasName);
    if (_openProfileButton) _openProfileButton->SetInteractable(hasName);
}

void AccountNameLabel::SetName(std::string name) {
    RequireComponent<Text>()->SetText(std::move(name));
}

void AccountNameLabel::Refresh() {
    SetName(AccountManager::GetName());
}

void AccountTotalRatingDisplay::Describe(Fields<AccountTotalRatingDisplay>& fields) {
    fields.Add("_baseRatingText", &AccountTotalRatingDisplay::_baseRatingText);
}

void AccountTotalRatingDisplay::SetRating(int rating) {
    RequireComponent<Text>()->SetText(std::to_string(rating));
}

void AccountTotalRatingDisplay::Refresh() {
    // A rating of 0 is still a rating and is shown as such; the base text is used only when there
    // is none.
    if (const std::optional<int> rating = AccountManager::GetTotalRating()) return SetRating(*rating);
    RequireComponent<Text>()->SetText(_baseRatingText);
}

void ProfileImageDisplay::SetProfilePicture(const AssetRef<Sprite>& picture) {
    auto* image = RequireComponent<Image>();
    // Taken before the first SetSprite below, which would replace the sprite that the image
    // started with.
    if (!_placeholder) _placeholder = image->CurrentSprite();
    image->SetSprite(picture ? picture : _placeholder);
}

void ProfileImageDisplay::Refresh() {
    SetProfilePicture(AccountManager::GetProfilePicture());
}

}  // namespace velmora
