/*
 * Adds the component types of the online features to a TypeRegistry, in one function that the
 * owner of the registry calls. The types are grouped by feature: backend and account services, the
 * profanity filter, the map browser, login and platform links, profiles, and statistics. The
 * function keeps no state and only touches the registry it is given.
 */
#include "app/GameTypes.h"
#include "engine/scene/TypeRegistry.h"
#include "online/ReplaceProfanity.h"
#include "online/accounts/AccountManager.h"
#include "online/accounts/PlayFabAuthentication.h"
#include "online/backend/PlayFabAPICalls.h"
#include "online/browser/ConnectionManager.h"
#include "online/browser/EndScreenWidgets.h"
#include "online/browser/LevelEntries.h"
#include "online/browser/MapButtons.h"
#include "online/browser/OfflineDownloadedMaps.h"
#include "online/browser/OnlineLevelSelectContent.h"
#include "online/login/LoginButtons.h"
#include "online/login/StoreHooks.h"
#include "online/maps/OnlineMapDataCollection.h"
#include "online/maps/PlayFabUGC.h"
#include "online/profile/AccountDisplays.h"
#include "online/profile/PictureChooser.h"
#include "online/profile/PlayFabIdLink.h"
#include "online/profile/PlayfabProfile.h"
#include "online/profile/ProfileButtons.h"
#include "online/profile/Statistics.h"

namespace velmora {

// Nothing here finds types by itself, so a new online component has to be included above and named
// in one of these lists. The calls are split by subject for the reader, and a type belongs in just
// one of them.
void RegisterOnlineTypes(TypeRegistry& types) {
    types.Add<PlayFabAPICalls, PlayFabAuthentication, AccountManager, PlayFabUGC, OnlineMapDataCollection>();
    // AggressiveProfanityRemoval has an empty body, but it is a component type of its own and is
    // registered like the rest.
    types.Add<ReplaceProfanity, AggressiveProfanityRemoval>();

    types.Add<ConnectionManager, OnlineLevelSelectContent, OfflineDownloadedMaps, OnlineLevelEntry, OfflineLevelEntry,
              DownloadMap, FavouriteMapButton, ReportMap>();
    types.Add<AddRating, CompleteMap, AddToOnlinePlayedMapsData, AddToFavouritesMapsData, OnlineNextLevelButton>();

    types.Add<Login, Register, RecoverPassword, Logout, PlayFabAuthenticationErrorDisplay, CloseOnAccountDataReload>();
    types.Add<LinkSteam, LinkSwitch, LinkXbox, TryUnlinkXbox, TrySteamLogin, TrySwitchLogin, TryXboxLogin>();

    types.Add<PlayfabProfile, PlayFabIdLink, MapCreatorNameDisplay, MapCreatorImageDisplay, MainMenuProfileButton,
              ShowProfileButton, FollowPlayerButton>();
    types.Add<MainMenuProfile, AccountNameLabel, AccountTotalRatingDisplay, ProfileImageDisplay>();
    types.Add<ProfileImageOption, ProfileImageOptionContent, ProfileImageContentTab, RandomProfileImagePicker>();
    types
        .Add<ShowAchievementsCount, ShowAmountOnlineMapsPlayed, ShowAmountPublishedMaps, ShowCampaignMapsCompletedCount,
             ShowCampaignObjectivesFoundCount, ShowPlaytime, ProfileSticker, LikesGivenProfileSticker>();
}

}  // namespace velmora
