#pragma once

#include <memory>

#include "engine/scene/Component.h"

namespace velmora {

inline namespace engine {
class Image;
class Text;
}  // namespace engine

struct AccountData;
class OnlineLevelSelectContent;

/// Fills a profile window with one account, as far as the window has a place for each thing.
class PlayfabProfile final : public Component {
public:
    static void Describe(Fields<PlayfabProfile>& fields);

    void SetAccount(std::shared_ptr<AccountData> account);
    const std::shared_ptr<AccountData>& GetAccountData() const { return _accountdata; }
    bool AccountDataReady() const { return _accountdata != nullptr; }
    void ShowFollowerCounts();

private:
    void OnStart() override;
    Routine ShowMaps();

    /// Whether it is the player's own passport.
    bool _showsLocalAccount = false;
    Ref<Text> _followerCountDisplay;
    Ref<Text> _followingCountDisplay;
    Ref<Text> _displayName;
    Ref<Text> _totalRating;
    Ref<Text> _publishedMapsCountDisplay;
    Ref<Text> _playedMapsCountDisplay;
    Ref<Image> _profileImage;
    Ref<OnlineLevelSelectContent> _onlineMaps;
    /// Shown until the maps have come.
    Ref<SceneObject> _loadAnim;
    std::shared_ptr<AccountData> _accountdata;
};

}  // namespace velmora
