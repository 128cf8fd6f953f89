// The service itself, ratings and reports. Uploads, searches and downloads have files of their own.

#include "online/maps/PlayFabUGC.h"

#include "core/flow/LoadAssistant.h"
#include "core/util/Log.h"
#include "online/accounts/AccountManager.h"
#include "online/backend/PlayFabAPICalls.h"
#include "online/backend/PlayFabClient.h"

namespace velmora {
namespace {

// The score sent for a like; a rating without one sends the lower score below.
constexpr int LIKED_RATING = 5;
constexpr int PLAYED_RATING = 1;

Routine SendReport(std::string mapId, std::string reason) {
    co_await NextFrame();
    co_await ReportFailure(PlayFabClient::ReportItem(mapId, reason));
}

}  // namespace

void PlayFabUGC::OnCreate() {
    // The first instance stays. A second one removes itself before it subscribes to anything.
    if (_instance) return DestroyComponent();
    _instance = this;
    LoadAssistant::OnLoadingStartedEvent.Subscribe(this, &PlayFabUGC::DropTranslation);
}

PlayFabUGC* PlayFabUGC::Required() {
    if (!_instance) Log::PostLog(ESeverity::Warning, "PlayFabUGC is not initialized");
    return _instance;
}

bool PlayFabUGC::BeginTransfer() {
    if (_ugcActionInProgress) Log::PostLog(ESeverity::Info, "A UGC action is in progress, this should NOT be called");
    // Sets the flag and tells whether it was clear before. Whoever gets true owns the transfer and
    // must clear the flag at its end, or later transfers are refused.
    return !std::exchange(_ugcActionInProgress, true);
}

void PlayFabUGC::AddActiveMapToCompleted() const {
    if (_activeMap) AccountManager::CompleteMap(*_activeMap);
}

void PlayFabUGC::AddRatingToActiveMap(bool liked) {
    if (_activeMap) AddRating(_activeMap->Id, liked);
}

void PlayFabUGC::AddRating(std::string mapId, bool liked) {
    // The new routine receives the handle of the one before it, which this assignment then
    // replaces. A like followed at once by its withdrawal thus sends 5 and then 1.
    _lastRating = StartRoutine(Rate(std::move(mapId), liked, _lastRating));
}

Routine PlayFabUGC::Rate(std::string mapId, bool liked, RoutineHandle previousRating) {
    co_await NextFrame();
    co_await previousRating;
    // A failed rating is reported and not repeated; the next in the chain still gets its turn.
    if (co_await Reported(PlayFabClient::ReviewItem(mapId, liked ? LIKED_RATING : PLAYED_RATING))) {
        Log::PostLog(ESeverity::Info, "Rated map successfully");
    }
}

void PlayFabUGC::ReportMap(std::string mapId, std::string reason) {
    if (auto* self = Required()) self->StartRoutine(SendReport(std::move(mapId), std::move(reason)));
}

}  // namespace velmora
