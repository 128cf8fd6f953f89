/*
 * Turns a PlayFabError into what the player and the log get. CatchError picks a Wording by error
 * code, puts the server's own words before its fixed message, and hands its two terms to
 * CreatePopup, which lets one pop-up through at a time. The events are static, yet they are
 * raised, and pop-ups made, only while _instance is set; an error's log line is written either
 * way. OnCreate must therefore have run before a failure can reach the screen.
 */
#include "online/backend/PlayFabAPICalls.h"

#include <algorithm>
#include <array>

#include "core/flow/GameInit.h"
#include "core/flow/LoadAssistant.h"
#include "core/util/Log.h"
#include "ui/UIAssistant.h"
#include "ui/popups/UIPopUp.h"

namespace velmora {
namespace {

using Self = PlayFabAPICalls;

constexpr int BAD_REQUEST = 400;
constexpr int UNAUTHORISED = 401;

// Only two statuses give a text: a 400 yields the complaints about the fields, one to a line, or
// ErrorMessage if there are no details, and a 401 yields ErrorMessage. For any other status the
// result is empty, which leaves just the fixed wording in CatchError.
std::string ServerMessageOf(const PlayFabError& error) {
    if (error.HttpCode != BAD_REQUEST) return error.HttpCode == UNAUTHORISED ? error.ErrorMessage : "";
    if (!error.ErrorDetails) return error.ErrorMessage;

    std::string message;
    for (const auto& [field, texts] : *error.ErrorDetails) {
        for (const std::string& text : texts) message += text + "\n";
    }
    return message;
}

// Takes the request by value, since the routine may resume long after CreatePopup has returned. If
// there is no canvas after the wait, the request is dropped and the token in its button goes with
// it, so a later pop-up is not blocked.
Routine ShowOnceStarted(PopUpRequest request) {
    // The first login comes before there is a canvas, and the player should still learn why it failed.
    if (!GameInit::Initialized()) co_await Until([] { return GameInit::Initialized() && !LoadAssistant::IsLoading(); });
    if (UIAssistant::CanvasObject()) UIPopUp::Show(std::move(request));
}

}  // namespace

// Names members instead of texts, so that one constant table serves while the terms are read from
// the live instance.
struct PlayFabAPICalls::Wording {
    PlayFabErrorCode code;
    std::string_view message;
    Term PlayFabAPICalls::* title;
    Term PlayFabAPICalls::* text;
};

void PlayFabAPICalls::Describe(Fields<PlayFabAPICalls>& fields) {
    fields.Add("_popUpTemplate", &Self::_popUpTemplate)
        .Add("_popUpParent", &Self::_popUpParent)
        .Add("_invalidParamTitle", &Self::_invalidParamTitle)
        .Add("_invalidParamText", &Self::_invalidParamText)
        .Add("_accountNotFoundTitle", &Self::_accountNotFoundTitle)
        .Add("_accountNotFoundText", &Self::_accountNotFoundText)
        .Add("_emailOrPasswordInvalidTitle", &Self::_emailOrPasswordInvalidTitle)
        .Add("_emailOrPasswordInvalidText", &Self::_emailOrPasswordInvalidText)
        .Add("_emailInvalidTitle", &Self::_emailInvalidTitle)
        .Add("_emailInvalidText", &Self::_emailInvalidText)
        .Add("_emailNotAvailableTitle", &Self::_emailNotAvailableTitle)
        .Add("_emailNotAvailableText", &Self::_emailNotAvailableText)
        .Add("_usernameInvalidTitle", &Self::_usernameInvalidTitle)
        .Add("_usernameInvalidText", &Self::_usernameInvalidText)
        .Add("_passwordInvalidTitle", &Self::_passwordInvalidTitle)
        .Add("_passwordInvalidText", &Self::_passwordInvalidText)
        .Add("_usernameNotAvailableTitle", &Self::_usernameNotAvailableTitle)
        .Add("_usernameNotAvailableText", &Self::_usernameNotAvailableText)
        .Add("_accountAlreadyLinkedTitle", &Self::_accountAlreadyLinkedTitle)
        .Add("_accountAlreadyLinkedText", &Self::_accountAlreadyLinkedText)
        .Add("_unkownErrorTitle", &Self::_unkownErrorTitle)
        .Add("_unkownErrorText", &Self::_unkownErrorText)
        .Add("_rightButtonText", &Self::_rightButtonText);
}

const PlayFabAPICalls::Wording& PlayFabAPICalls::WordingFor(PlayFabErrorCode code) {
    using Code = PlayFabErrorCode;
    static constexpr auto WORDINGS = std::to_array<Wording>({
        {Code::InvalidParams, "Invalid params", &Self::_invalidParamTitle, &Self::_invalidParamText},
        {Code::AccountNotFound, "Account was not found", &Self::_accountNotFoundTitle, &Self::_accountNotFoundText},
        {Code::InvalidUsernameOrPassword, "Invalid email/username or password", &Self::_emailOrPasswordInvalidTitle,
         &Self::_emailOrPasswordInvalidText},
        {Code::InvalidEmailAddress, "Email Address not valid", &Self::_emailInvalidTitle, &Self::_emailInvalidText},
        {Code::EmailAddressNotAvailable, "Email Address not available", &Self::_emailNotAvailableTitle,
         &Self::_emailNotAvailableText},
        {Code::InvalidUsername, "Username invalid", &Self::_usernameInvalidTitle, &Self::_usernameInvalidText},
        {Code::InvalidPassword, "Password not valid", &Self::_passwordInvalidTitle, &Self::_passwordInvalidText},
        {Code::UsernameNotAvailable, "Username not available", &Self::_usernameNotAvailableTitle,
         &Self::_usernameNotAvailableText},
        {Code::AccountAlreadyLinked, "Account was already linked", &Self::_accountAlreadyLinkedTitle,
         &Self::_accountAlreadyLinkedText},
        {Code::Unknown, "Unknown error", &Self::_unkownErrorTitle, &Self::_unkownErrorText},
    });
    // A code without a row, such as ConnectionError (2) or AccountBanned (1002), gets the last
    // one, so the Unknown row must stay at the end.
    const auto found = std::ranges::find(WORDINGS, code, &Wording::code);
    return found == WORDINGS.end() ? WORDINGS.back() : *found;
}

void PlayFabAPICalls::OnCreate() {
    // The first component wins: a later one destroys itself and leaves _instance as it was.
    if (_instance) return DestroyComponent();
    _instance = this;
    Object().KeepAcrossScenes();
}

void PlayFabAPICalls::CatchError(const std::optional<PlayFabError>& error) {
    std::string message;
    if (error) {
        const Wording& wording = WordingFor(error->Error);
        message = ServerMessageOf(*error).append(wording.message);
        if (Self* self = _instance) {
            // A default PlayFabError has code 400 and no details, so a call that got no readable
            // reply passes this test; a reply that lists field complaints does not.
            if (error->HttpCode == BAD_REQUEST && !error->ErrorDetails) OnConnectionError.Raise(*error);
            self->CreatePopup(self->*wording.title, self->*wording.text);
        }
        Log::PostLog(ESeverity::Error, "Caught a playfab error with code {0}, error {1} and report: {2}",
                     error->HttpCode, error->ErrorName, error->GenerateErrorReport());
    }
    if (_instance) OnError.Raise(message);
}

void PlayFabAPICalls::ShowUnknownError() {
    if (_instance) _instance->CreatePopup(_instance->_unkownErrorTitle, _instance->_unkownErrorText);
}

void PlayFabAPICalls::CreatePopup(const Term& title, const Term& text) {
    if (!_createdPopup.expired()) return;

    // From here on the token lives in the request, so a second error during the wait for start-up
    // finds _createdPopup unexpired and makes no pop-up. A press resets it at once, although the
    // callback still holds the token.
    const auto token = std::make_shared<bool>();
    _createdPopup = token;
    StartRoutine(ShowOnceStarted({.popUp = _popUpTemplate,
                                  .parent = _popUpParent,
                                  .title = title,
                                  .message = text,
                                  .buttons = {{_rightButtonText, this, [this, token] { _createdPopup.reset(); }}}}));
}

}  // namespace velmora
