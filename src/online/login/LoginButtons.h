#pragma once

#include "engine/scene/Template.h"
#include "engine/text/Term.h"
#include "ui/ButtonAction.h"

namespace velmora {

inline namespace engine {
class TextField;
}  // namespace engine

// The controls of the account window. They hand on what was typed; the backend checks it.

class Login : public ButtonAction {
public:
    static void Describe(Fields<Login>& fields);

    void OnPressed() override { DoLogin(); }

protected:
    void OnDestroy() override;
    virtual void DoLogin();

    Ref<TextField> _usernameField;
    Ref<TextField> _passwordField;
};

/// Gives the device's account a name, unless that is a flagged word.
class Register final : public Login {
public:
    static void Describe(Fields<Register>& fields);

private:
    void DoLogin() override;

    Ref<TextField> _emailField;
    AssetRef<Template> _profanityPopUp;
    Term _profanityPopUpMessage;
    Term _profanityPopUpAccept;
    Term _profanityPopUpTitle;
};

class RecoverPassword final : public ButtonAction {
public:
    static void Describe(Fields<RecoverPassword>& fields);

    void OnPressed() override;

private:
    Ref<TextField> _emailField;
};

class Logout final : public ButtonAction {
public:
    void OnPressed() override;
};

/// Shows the backend's last error in the text of its object.
class PlayFabAuthenticationErrorDisplay final : public Component {
public:
    void SetText(const std::string& error);

private:
    void OnStart() override;
};

/// Closes the top window once a login, a registration or a logout has gone through.
class CloseOnAccountDataReload final : public Component {
private:
    void OnStart() override;
    void Close();
};

}  // namespace velmora
