/*
 * Fills the labels, picture and map list of a profile window from one account. SetAccount shows
 * what the account already holds and starts ShowMaps if there is a place for the maps or their
 * count. ShowMaps then waits for the player's maps and writes their number back into the account.
 * ShowFollowerCounts may be called again after a change, but only once an account is set, as it
 * reads _accountdata unchecked.
 */
#include "online/profile/PlayfabProfile.h"

#include "core/util/RoutineAssistant.h"
#include "core/util/SceneObjectExtension.h"
#include "engine/gui/graphics/Image.h"
#include "engine/gui/graphics/Text.h"
#include "online/accounts/AccountManager.h"
#include "online/browser/OnlineLevelSelectContent.h"
#include "online/maps/PlayFabUGC.h"

namespace velmora {
namespace {

// Takes both the int fields and the sizes of containers, and skips a label that the window does
// not have.
void ShowNumber(Text* label, std::integral auto number) {
    if (label) label->SetText(std::to_string(number));
}

}  // namespace

void PlayfabProfile::Describe(Fields<PlayfabProfile>& fields) {
    fields.Add("_showsLocalAccount", &PlayfabProfile::_showsLocalAccount)
        .Add("_followerCountDisplay", &PlayfabProfile::_followerCountDisplay)
        .Add("_followingCountDisplay", &PlayfabProfile::_followingCountDisplay)
        .Add("_displayName", &PlayfabProfile::_displayName)
        .Add("_totalRating", &PlayfabProfile::_totalRating)
        .Add("_publishedMapsCountDisplay", &PlayfabProfile::_publishedMapsCountDisplay)
        .Add("_playedMapsCountDisplay", &PlayfabProfile::_playedMapsCountDisplay)
        .Add("_profileImage", &PlayfabProfile::_profileImage)
        .Add("_onlineMaps", &PlayfabProfile::_onlineMaps)
        .Add("_loadAnim", &PlayfabProfile::_loadAnim);
}

void PlayfabProfile::OnStart() {
    // The window works on a copy, so the map count that ShowMaps stores does not reach the Local
    // account.
    if (_showsLocalAccount) SetAccount(std::make_shared<AccountData>(AccountManager::Instance()->Local));
}

void PlayfabProfile::SetAccount(std::shared_ptr<AccountData> account) {
    // From here on AccountDataReady is true, which a PlayFabIdLink on this profile may be waiting
    // for. The account must not be null, since the next line dereferences it.
    _accountdata = std::move(account);
    const AccountData& shown = *_accountdata;
    if (_displayName) _displayName->SetText(shown.BasicInfo.Name);
    if (_profileImage && shown.BasicInfo.ProfileImage) _profileImage->SetSprite(shown.BasicInfo.ProfileImage);
    ShowNumber(_totalRating, shown.Rating);
    ShowFollowerCounts();
    // Zero leaves the label as it is for now; ShowMaps writes the fetched number later, even if
    // that is 0.
    if (shown.PublishedMapsCount > 0) ShowNumber(_publishedMapsCountDisplay, shown.PublishedMapsCount);
    if (shown.PlayedMapsCount > 0) ShowNumber(_playedMapsCountDisplay, shown.PlayedMapsCount);
    if (_onlineMaps || _publishedMapsCountDisplay) RoutineAssistant::AssistRoutine(ShowMaps());
}

void PlayfabProfile::ShowFollowerCounts() {
    ShowNumber(_followerCountDisplay, _accountdata->Followers.size());
    ShowNumber(_followingCountDisplay, _accountdata->FollowingPlayFabId.size());
}

Routine PlayfabProfile::ShowMaps() {
    const auto maps = co_await PlayFabUGC::Instance()->GetMapsForPlayer(_accountdata->BasicInfo.EntityId);
    SceneObjectExtension::Disable(_loadAnim);
    if (_onlineMaps) co_await _onlineMaps->FillMapContentAsync(maps, false);
    _accountdata->PublishedMapsCount = static_cast<int>(maps.size());
    ShowNumber(_publishedMapsCountDisplay, maps.size());
}

}  // namespace velmora
