/*
 * Opens profile windows and lets the player follow others. ShowProfileButton opens its window
 * first and fills it once the partial account has been handed over and the full one has loaded.
 * FollowPlayerButton takes its player from the PlayFabIdLink on its object and does nothing useful
 * until that is ready. Its _following flag decides both the caption and what the next press asks
 * for.
 */
#include "online/profile/ProfileButtons.h"

#include "core/util/Log.h"
#include "core/util/RoutineAssistant.h"
#include "core/util/SceneObjectExtension.h"
#include "engine/gui/graphics/Text.h"
#include "online/accounts/AccountManager.h"
#include "online/accounts/Following.h"
#include "online/profile/PlayFabIdLink.h"
#include "online/profile/PlayfabProfile.h"
#include "ui/windows/UIWindow.h"

namespace velmora {

void MainMenuProfileButton::Describe(Fields<MainMenuProfileButton>& fields) {
    fields.Inherit<OpenWindowButton>()
        .Add("_registerLoginWindow", &MainMenuProfileButton::_registerLoginWindow)
        .Add("_passportWindow", &MainMenuProfileButton::_passportWindow);
}

void MainMenuProfileButton::OpenWindow() {
    // Chosen anew on every press, so a name gained since the last one leads to the passport. It
    // has to be set before the base class opens the window.
    _windowRef = AccountManager::GetName().empty() ? _registerLoginWindow : _passportWindow;
    OpenWindowButton::OpenWindow();
}

void ShowProfileButton::OnWindowOpenend(UIWindow* window) {
    OpenWindowButton::OnWindowOpenend(window);
    RoutineAssistant::AssistRoutine(ShowWhenLoaded(window->RequireComponent<PlayfabProfile>()));
}

Routine ShowProfileButton::ShowWhenLoaded(Ref<PlayfabProfile> profile) {
    // The wait also ends when the profile is gone, or a window closed before the account came
    // would keep this routine polling.
    co_await Until([&] { return _partialAccount || !profile; });
    if (!profile) co_return;
    const std::shared_ptr<AccountData> account = co_await AccountManager::LoadAccountData(*_partialAccount);
    // The window may have been closed while the account was loading, so the profile is tested a
    // second time.
    if (profile) profile->SetAccount(account);
}

void FollowPlayerButton::Describe(Fields<FollowPlayerButton>& fields) {
    fields.Add("_followText", &FollowPlayerButton::_followText)
        .Add("_unfollowText", &FollowPlayerButton::_unfollowText)
        .Add("_buttonText", &FollowPlayerButton::_buttonText);
}

const PlayFabIdLink& FollowPlayerButton::IdLink() const {
    return *RequireComponent<PlayFabIdLink>();
}

void FollowPlayerButton::OnStart() {
    RoutineAssistant::AssistRoutine(UpdateWhenReady());
}

Routine FollowPlayerButton::UpdateWhenReady() {
    co_await Until([this] { return IdLink().IsReady(); });
    UpdateButton();
}

void FollowPlayerButton::UpdateButton() {
    const bool isOneself = IdLink().PlayFabId() == AccountManager::Instance()->Local.BasicInfo.PlayFabId;
    SceneObjectExtension::SetShown(&Object(), IdLink().IsAttached() && !isOneself);
    _following = Following::IsFollowing(IdLink().PlayFabId());
    _buttonText->SetTerm(_following ? _unfollowText : _followText);
}

void FollowPlayerButton::DoFollow() {
    if (!IdLink().IsReady()) {
        return Log::PostLog(ESeverity::Warning,
                            "attempting to follow/unfollow before the account data is properly loaded, follow aborted");
    }
    // A link can be ready without a player, and a press then does nothing.
    if (IdLink().IsAttached()) RoutineAssistant::AssistRoutine(Switch());
}

Routine FollowPlayerButton::Switch() {
    // Asks for the opposite of the state last shown. UpdateButton afterwards reads the state from
    // Following again, so the caption shows what is recorded there and not what was asked for.
    co_await Following::SetFollowing(IdLink().PlayFabId(), IdLink().EntityId(), !_following);
    UpdateButton();
    if (const Ref<PlayfabProfile> profile = IdLink().LinkedProfile) profile->ShowFollowerCounts();
}

}  // namespace velmora
