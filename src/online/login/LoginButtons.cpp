/*
 * Passes what the player typed in the account window on to PlayFabAuthentication and shows how it
 * went. A login or a registration first puts up the progress bar and listens for OnLoggedIn and
 * OnLogInFailed; whichever comes first ends the bar. That wait is held in one file-wide pointer
 * and two subscriptions, which are set and cleared together. Errors reach the text through
 * PlayFabAPICalls::OnError, and the window closes on AccountManager::OnAccountDataReload, so the
 * buttons deal with neither.
 */
#include "online/login/LoginButtons.h"

#include "core/util/RoutineAssistant.h"
#include "engine/gui/controls/TextField.h"
#include "engine/gui/graphics/Text.h"
#include "online/ProfanityFilter.h"
#include "online/accounts/AccountManager.h"
#include "online/accounts/PlayFabAuthentication.h"
#include "online/backend/PlayFabAPICalls.h"
#include "ui/popups/ProgressBarPopUp.h"
#include "ui/popups/UIPopUp.h"
#include "ui/windows/UIWindow.h"

namespace velmora {
namespace {

/// The control whose answer the progress bar waits for, while it does.
const Login* waitingControl = nullptr;

// No methods, since the window may be closed before the answer comes.
void CloseProgressBar() {
    waitingControl = nullptr;
    // One event answers, but both subscriptions go, or the other would still act on the bar of a
    // later attempt.
    PlayFabAuthentication::OnLoggedIn.Unsubscribe(&CloseProgressBar);
    PlayFabAuthentication::OnLogInFailed.Unsubscribe(&CloseProgressBar);
    ProgressBarPopUp::UpdateProgress(1);
}

// Call it before the request is sent, so that even an immediate answer finds the subscriptions.
// The control's address is kept for comparison in OnDestroy and is not followed.
void ShowProgressBarUntilAnswered(const Login& control) {
    waitingControl = &control;
    // The previous answer left the progress at 1, so it goes back to 0 before the new bar is made.
    ProgressBarPopUp::UpdateProgress(0);
    RoutineAssistant::AssistRoutine(ProgressBarPopUp::Create());
    PlayFabAuthentication::OnLoggedIn.Subscribe(&CloseProgressBar);
    PlayFabAuthentication::OnLogInFailed.Subscribe(&CloseProgressBar);
}

}  // namespace

void Login::Describe(Fields<Login>& fields) {
    fields.Add("_usernameField", &Login::_usernameField).Add("_passwordField", &Login::_passwordField);
}

void Login::OnDestroy() {
    // The bar goes with the window that the player left, whose answer is no longer awaited there. It covers the screen.
    if (waitingControl == this) CloseProgressBar();
}

void Login::DoLogin() {
    ShowProgressBarUntilAnswered(*this);
    PlayFabAuthentication::Login(_usernameField->Value(), _passwordField->Value());
}

void Register::Describe(Fields<Register>& fields) {
    fields.Inherit<Login>()
        .Add("_emailField", &Register::_emailField)
        .Add("_profanityPopUp", &Register::_profanityPopUp)
        .Add("_profanityPopUpMessage", &Register::_profanityPopUpMessage)
        .Add("_profanityPopUpAccept", &Register::_profanityPopUpAccept)
        .Add("_profanityPopUpTitle", &Register::_profanityPopUpTitle);
}

void Register::DoLogin() {
    // Read once, so that the name that was checked is also the one that is sent.
    const std::string username = _usernameField->Value();
    if (ProfanityFilter::Contains(username)) {
        UIPopUp::Show({.popUp = _profanityPopUp,
                       .title = _profanityPopUpTitle,
                       .rawMessage = _profanityPopUpMessage.Translation() + "\n" + username,
                       .buttons = {{_profanityPopUpAccept}}});
        // Leaves before the bar is shown, as no request goes out that could end it.
        return;
    }
    ShowProgressBarUntilAnswered(*this);
    RoutineAssistant::AssistRoutine(
        PlayFabAuthentication::LinkEmail(_emailField->Value(), username, _passwordField->Value()));
}

void RecoverPassword::Describe(Fields<RecoverPassword>& fields) {
    fields.Add("_emailField", &RecoverPassword::_emailField);
}

void RecoverPassword::OnPressed() {
    PlayFabAuthentication::RecoverPassword(_emailField->Value());
}

void Logout::OnPressed() {
    PlayFabAuthentication::Logout();
}

void PlayFabAuthenticationErrorDisplay::OnStart() {
    SetText("");
    PlayFabAPICalls::OnError.Subscribe(this, &PlayFabAuthenticationErrorDisplay::SetText);
}

void PlayFabAuthenticationErrorDisplay::SetText(const std::string& error) {
    RequireComponent<Text>()->SetText(error);
}

void CloseOnAccountDataReload::OnStart() {
    AccountManager::OnAccountDataReload.Subscribe(this, &CloseOnAccountDataReload::Close);
}

void CloseOnAccountDataReload::Close() {
    // From the first reload on it no longer listens, even if the check below leaves the window
    // open.
    AccountManager::OnAccountDataReload.Unsubscribe(this);
    // Backing out takes whichever window is on top, and that may no longer be this one.
    if (UIWindow::Top() == GetComponentAbove<UIWindow>()) UIWindow::Back();
}

}  // namespace velmora
