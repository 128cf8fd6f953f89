/*
 * Lets the player like, favourite and move on from a shared map. The widgets take the active map
 * from PlayFabUGC and keep the player's lists through AccountManager. The like toggle only records
 * its state and sends it on destruction, the favourite waits for a button press, and the
 * next-level button fixes its target at the start.
 */
#include "online/browser/EndScreenWidgets.h"

#include "core/flow/GameInit.h"
#include "core/util/RoutineAssistant.h"
#include "core/util/SceneObjectExtension.h"
#include "engine/gui/controls/Toggle.h"
#include "online/accounts/AccountManager.h"
#include "online/maps/PlayFabUGC.h"
#include "play/promotion/InterstitialCreator.h"

namespace velmora {
namespace {

const std::optional<CatalogItem>& ActiveMap() {
    return PlayFabUGC::Instance()->GetActiveMap();
}

// Stays false while the creator is unknown or still loading, since the ids can't be compared
// before that.
bool IsActiveMapOwn() {
    const auto& creator = PlayFabUGC::Instance()->GetActiveMapCreator();
    return creator && creator->IsFinishedLoading &&
           creator->PlayFabId == AccountManager::Instance()->Local.BasicInfo.PlayFabId;
}

}  // namespace

void AddRating::OnCreate() {
    // Leaving here keeps _activeMap empty, which is how OnDestroy knows that there is nothing to
    // send.
    if (!ActiveMap() || IsActiveMapOwn()) return SceneObjectExtension::Disable(&Object());

    _activeMap = ActiveMap();
    _hasPressed = AccountManager::IsMapLiked(_activeMap->Id);
    auto* toggle = RequireComponent<Toggle>();
    toggle->SetOnQuietly(_hasPressed);
    toggle->OnValueChanged.Subscribe(this, [this](bool isOn) { _hasPressed = isOn; });
}

void AddRating::OnDestroy() {
    // At quit the lists are closed, and no request would get out.
    if (!_activeMap || GameInit::IsInShutdown()) return;
    PlayFabUGC::Instance()->AddRating(_activeMap->Id, _hasPressed);
    _hasPressed ? AccountManager::AddLikedMap(*_activeMap) : AccountManager::RemoveLikedMap(_activeMap->Id);
}

void CompleteMap::OnPressed() {
    PlayFabUGC::Instance()->AddRatingToActiveMap(false);
}

void AddToOnlinePlayedMapsData::OnPressed() {
    PlayFabUGC::Instance()->AddActiveMapToCompleted();
}

void AddToFavouritesMapsData::Describe(Fields<AddToFavouritesMapsData>& fields) {
    fields.Add("_toggle", &AddToFavouritesMapsData::_toggle);
}

void AddToFavouritesMapsData::OnStart() {
    if (!ActiveMap()) return SceneObjectExtension::Disable(&_toggle->Object());
    _toggle->SetOnQuietly(AccountManager::IsFavouriteMap(ActiveMap()->Id));
}

// Switching the toggle changes nothing by itself; its state is read at this press.
void AddToFavouritesMapsData::OnPressed() {
    const std::optional<CatalogItem>& map = ActiveMap();
    if (!map) return;
    _toggle->IsOn() ? AccountManager::AddFavouriteMap(*map) : AccountManager::RemoveFavouriteMap(map->Id);
}

void OnlineNextLevelButton::Describe(Fields<OnlineNextLevelButton>& fields) {
    fields.Add("_interstitialCreator", &OnlineNextLevelButton::_interstitialCreator);
}

void OnlineNextLevelButton::OnStart() {
    // An empty id means that there is no next map to offer.
    _nextLevelId = PlayFabUGC::Instance()->GetNextLevel();
    if (_nextLevelId.empty()) SceneObjectExtension::Disable(&Object());
}

void OnlineNextLevelButton::OnPressed() {
    // The promotion screen hides this one.
    RoutineAssistant::AssistRoutine(PlayNextLevel());
}

Routine OnlineNextLevelButton::PlayNextLevel() {
    // The download waits until the promotion has finished, because it goes straight on into play.
    co_await InterstitialCreator::ShowIfDue(_interstitialCreator ? _interstitialCreator
                                                                 : InterstitialCreator::Instance());
    PlayFabUGC::DownloadMap(_nextLevelId, true);
}

}  // namespace velmora
