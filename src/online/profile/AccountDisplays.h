#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace velmora {

inline namespace engine {
class Control;
class Sprite;
}  // namespace engine

/// Shows something of the player's own account, whenever it is enabled and whenever the account is reloaded.
class AccountDisplay : public Component {
protected:
    virtual void Refresh() = 0;

private:
    void OnCreate() override;
    void OnEnable() override { Refresh(); }
};

/// The main menu's account panel: the name of a registered player, or else the way to become one.
class MainMenuProfile final : public AccountDisplay {
public:
    static void Describe(Fields<MainMenuProfile>& fields);

private:
    void Refresh() override;

    Ref<SceneObject> _loginButtonsParent;
    Ref<SceneObject> _accountInfoParent;
    Ref<Control> _openProfileButton;
    Ref<SceneObject> _profileActions;
    Ref<SceneObject> _loadingObject;
};

class AccountNameLabel final : public AccountDisplay {
public:
    void SetName(std::string name);

private:
    void Refresh() override;
};

class AccountTotalRatingDisplay final : public AccountDisplay {
public:
    static void Describe(Fields<AccountTotalRatingDisplay>& fields);

    void SetRating(int rating);

private:
    void Refresh() override;

    std::string _baseRatingText = "0";
};

/// While the player has no picture, its image shows the one that it was made with.
class ProfileImageDisplay final : public AccountDisplay {
public:
    void SetProfilePicture(const AssetRef<Sprite>& picture);

private:
    void Refresh() override;

    AssetRef<Sprite> _placeholder;
};

}  // namespace velmora
