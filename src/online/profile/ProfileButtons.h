#pragma once

#include <optional>

#include "engine/text/Term.h"
#include "online/accounts/AccountData.h"
#include "ui/windows/OpenWindowButton.h"

namespace velmora {

inline namespace engine {
class Text;
}  // namespace engine

class PlayFabIdLink;
class PlayfabProfile;

/// Opens the player's passport, or the account window while there is none.
class MainMenuProfileButton final : public OpenWindowButton {
public:
    static void Describe(Fields<MainMenuProfileButton>& fields);

    void OpenWindow() override;

private:
    AssetRef<Template> _registerLoginWindow;
    AssetRef<Template> _passportWindow;
};

/// Opens the profile of a map's creator.
class ShowProfileButton final : public OpenWindowButton {
public:
    void SetAccount(const PartialAccountData& account) { _partialAccount = account; }

private:
    void OnWindowOpenend(UIWindow* window) override;
    Routine ShowWhenLoaded(Ref<PlayfabProfile> profile);

    /// The window can be opened before the tile has handed it over.
    std::optional<PartialAccountData> _partialAccount;
};

/// Follows the player whom the link on its object names, or stops following. It hides for nobody and for oneself.
class FollowPlayerButton final : public ButtonAction {
public:
    static void Describe(Fields<FollowPlayerButton>& fields);

    void OnPressed() override { DoFollow(); }
    void DoFollow();
    void UpdateButton();

private:
    void OnStart() override;
    const PlayFabIdLink& IdLink() const;
    Routine UpdateWhenReady();
    Routine Switch();

    Term _followText;
    Term _unfollowText;
    Ref<Text> _buttonText;
    bool _following = false;
};

}  // namespace velmora
