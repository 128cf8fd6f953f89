#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Asset.h"

namespace velmora {

inline namespace engine {
class Sprite;
}  // namespace engine

class OnlineMapDataCollection;

/// The name and the picture of an account.
struct PartialAccountData {
    std::string Name;
    AssetRef<Sprite> ProfileImage;
    std::string EntityId;
    std::string EntityType;
    std::string PlayFabId;
    bool IsFinishedLoading = false;
};

/// A whole profile. A number is -1 until it is known.
struct AccountData {
    /// Leaves the lists of maps, which belong to the device, and their counts.
    void Clear();

    PartialAccountData BasicInfo;
    int Rating = -1;
    /// PlayFab ids.
    std::vector<std::string> Followers;
    std::vector<std::string> FollowingPlayFabId;
    std::vector<std::string> FollowingEntityId;

    // Only the local account has these, from its first login on.
    std::shared_ptr<OnlineMapDataCollection> PublishedMaps;
    std::shared_ptr<OnlineMapDataCollection> FavouriteMaps;
    std::shared_ptr<OnlineMapDataCollection> PlayedMaps;
    std::shared_ptr<OnlineMapDataCollection> LikedMaps;

    int PublishedMapsCount = -1;
    int PlayedMapsCount = -1;
};

}  // namespace velmora
