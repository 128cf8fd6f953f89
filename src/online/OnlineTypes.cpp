#include "app/GameTypes.h"
#include "engine/scene/TypeRegistry.h"
#include "online/accounts/AccountManager.h"
#include "online/accounts/PlayFabAuthentication.h"
#include "online/backend/PlayFabAPICalls.h"
#include "online/maps/OnlineMapDataCollection.h"
#include "online/maps/PlayFabUGC.h"

namespace velmora {

void RegisterOnlineTypes(TypeRegistry& types) {
    types.Add<PlayFabAPICalls, PlayFabAuthentication, AccountManager, PlayFabUGC, OnlineMapDataCollection>();
}

}  // namespace velmora
