/*
 * Moves the camera frame by frame and reports the end through OnCameraPanOverFinished, on which
 * the narrator stops the introduction. The flight's own end and a skip both raise that event.
 */
#include "play/narration/CameraPanOver.h"

#include "play/camera/CameraController.h"
#include "play/narration/Narrator.h"

namespace velmora {

void CameraPanOver::Describe(Fields<CameraPanOver>& fields) {
    fields.Add("_time", &CameraPanOver::_time);
}

void CameraPanOver::OnStart() {
    Narrator::Instance()->OnStartIntroduction.Subscribe(this, &CameraPanOver::StartPanOver);
    Narrator::Instance()->OnSkipIntroduction.Subscribe(this, &CameraPanOver::SkipIntroduction);
}

void CameraPanOver::StartPanOver(const AssetRef<NarratorData>& narrator) {
    if (narrator->VoiceOverFile) _time = narrator->VoiceOverFile->Seconds();
    _flight.Stop();
    _flight = StartRoutine(Fly(narrator->CameraData));
}

void CameraPanOver::SkipIntroduction() {
    _flight.Stop();
    OnCameraPanOverFinished.Raise();
}

Routine CameraPanOver::Fly(AssetRef<NarratorCameraData> path) {
    const Ref<CameraController> camera = CameraController::Instance();
    camera->IntroductionPanover(true);
    // With a time of 15, 7.5 elapsed seconds read the curves at 0.5. A time of 0 skips the loop,
    // so nothing is divided by it. Without a path the loop still waits, which keeps the
    // introduction open for its full time.
    for (float elapsed = 0; elapsed < _time; elapsed += Time::Delta()) {
        if (path) {
            camera->SetPosition(path->GetPosition(elapsed / _time));
            camera->SetZoomStartIntroduction(path->GetZoom(elapsed / _time));
        }
        co_await NextFrame();
    }
    OnCameraPanOverFinished.Raise();
    camera->IntroductionPanover(false);
}

}  // namespace velmora
