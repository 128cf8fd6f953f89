/*
 * Opens a completion window some seconds after the final objective is found. When a map is loaded,
 * the component decides anew whether it answers for that map, and it subscribes to the final find
 * if so. That find ends the subscription and starts the delayed opening, which the start of
 * another load cancels.
 */
#include "play/completion/OnLevelComplete.h"

#include "map/files/MapSerializer.h"
#include "play/campaign/CampaignDatabase.h"
#include "play/campaign/EraData.h"
#include "play/objectives/Objectives.h"
#include "ui/windows/UIWindow.h"

namespace velmora {

void OnLevelComplete::Describe(Fields<OnLevelComplete>& fields) {
    fields.Add("_mapCompletedWindow", &OnLevelComplete::_mapCompletedWindow)
        .Add("_onEraComplete", &OnLevelComplete::_onEraComplete)
        .Add("_waitTimeBeforeOpen", &OnLevelComplete::_waitTimeBeforeOpen);
}

void OnLevelComplete::OnCreate() {
    MapSerializer::Instance()->OnMapLoaded.Subscribe(this, &OnLevelComplete::ListenIfResponsible);
    MapSerializer::Instance()->OnMapLoadStarted.Subscribe(this, [this] { _delayedShowWindow.Stop(); });
    ListenIfResponsible();
}

void OnLevelComplete::ListenIfResponsible() {
    // Runs again after each load, so the earlier subscription goes first; otherwise it could
    // outlive a map that this component does not answer for.
    Objectives::Instance().OnFinalObjectiveFound.Unsubscribe(this);
    const bool isLastMap = !CampaignDatabase::NextLevel();
    if (EraData::CurrentEraData()->Era != EEra::None && isLastMap != _onEraComplete) return;
    Objectives::Instance().OnFinalObjectiveFound.Subscribe(this, &OnLevelComplete::OnFinalObjectiveFound);
}

void OnLevelComplete::OnFinalObjectiveFound() {
    Objectives::Instance().OnFinalObjectiveFound.Unsubscribe(this);
    if (_mapCompletedWindow && Object().IsActive()) _delayedShowWindow = StartRoutine(OpenWindowSoon());
}

Routine OnLevelComplete::OpenWindowSoon() {
    co_await Seconds(_waitTimeBeforeOpen);
    UIWindow::Open(_mapCompletedWindow);
}

}  // namespace velmora
