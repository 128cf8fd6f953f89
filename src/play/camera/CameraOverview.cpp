/*
 * Waits for loading to finish, then switches its object off unless the game is in play mode; it
 * listens for one load only.
 */
#include "play/camera/CameraOverview.h"

#include "core/flow/LoadAssistant.h"
#include "core/flow/PlaymodeChanger.h"

namespace velmora {

void CameraOverview::OnStart() {
    LoadAssistant::OnLoadingFinishedEvent.Subscribe(this, &CameraOverview::OnLoadingFinished);
}

void CameraOverview::OnLoadingFinished() {
    LoadAssistant::OnLoadingFinishedEvent.Unsubscribe(this);
    if (!PlaymodeChanger::IsIn(EGameState::Playmode)) Object().SetActive(false);
}

}  // namespace velmora
