#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "engine/text/Term.h"
#include "online/backend/PlayFabError.h"

namespace velmora {

/// The one place where the backend's errors become a log line, a text for the login screens and a pop-up.
class PlayFabAPICalls final : public Component {
public:
    /// An empty text clears the error that is shown.
    using ErrorEvent = Event<const std::string&>;
    using ConnectionErrorEvent = Event<const PlayFabError&>;

    static void Describe(Fields<PlayFabAPICalls>& fields);
    static Ref<PlayFabAPICalls> Instance() { return _instance; }

    /// No error clears the error text.
    static void CatchError(const std::optional<PlayFabError>& error);
    /// For a failure that did not come from a call of the interface.
    static void ShowUnknownError();

    /// Shows nothing while an earlier one is still there.
    void CreatePopup(const Term& title, const Term& text);

    static inline ErrorEvent OnError;
    static inline ConnectionErrorEvent OnConnectionError;

private:
    struct Wording;

    static const Wording& WordingFor(PlayFabErrorCode code);

    void OnCreate() override;

    static inline Ref<PlayFabAPICalls> _instance;

    AssetRef<Template> _popUpTemplate;
    Ref<SceneObject> _popUpParent;
    Term _invalidParamTitle;
    Term _invalidParamText;
    Term _accountNotFoundTitle;
    Term _accountNotFoundText;
    Term _emailInvalidTitle;
    Term _emailInvalidText;
    Term _emailNotAvailableTitle;
    Term _emailNotAvailableText;
    Term _usernameInvalidTitle;
    Term _usernameInvalidText;
    Term _passwordInvalidTitle;
    Term _passwordInvalidText;
    Term _usernameNotAvailableTitle;
    Term _usernameNotAvailableText;
    Term _accountAlreadyLinkedTitle;
    Term _accountAlreadyLinkedText;
    Term _emailOrPasswordInvalidTitle;
    Term _emailOrPasswordInvalidText;
    Term _unkownErrorTitle;
    Term _unkownErrorText;
    Term _rightButtonText;

    /// Held by the pop-up's button, so that it expires however the pop-up goes.
    std::weak_ptr<void> _createdPopup;
};

/// Makes a call and reports its error, if it ends in one.
template <class T>
Task<std::optional<T>> Reported(Task<PlayFabResult<T>> call) {
    PlayFabResult<T> result = co_await call;
    if (!result) PlayFabAPICalls::CatchError(result.error);
    co_return std::move(result.value);
}

/// The same for a call whose answer is of no interest.
template <class T>
Routine ReportFailure(Task<PlayFabResult<T>> call) {
    co_await Reported(std::move(call));
}

}  // namespace velmora
