/*
 * Looks up the video of the step in the current tutorial window and plays it on the camera's video
 * player until the component is destroyed. A missing player, window, step or video ends the start
 * early, before the player is enabled.
 */
#include "editor/tools/tutorial/TutorialVideo.h"

#include "core/assets/MediaDatabases.h"
#include "core/util/Log.h"
#include "editor/tools/tutorial/TutorialHandler.h"
#include "editor/tools/tutorial/TutorialWindow.h"
#include "editor/tools/tutorial/TutorialWindowData.h"
#include "engine/render/VideoPlayer.h"
#include "play/camera/CameraController.h"

namespace velmora {

void TutorialVideo::OnCreate() {
    _videoPlayer = CameraController::VideoPlayer();
    if (!_videoPlayer)
        return Log::PostLog(ESeverity::Warning, "No VideoPlayer was available, tutorial video won't play");
    const auto handler = TutorialHandler::Instance();
    if (!handler || !handler->CurrentWindow() || !handler->CurrentWindow()->LinkedData()) return;

    const int index = handler->CurrentWindow()->LinkedData()->ObjectIndex;
    // ObjectIndex is -1 unless the step sets it, so a step that has this component in its example
    // but no index ends here.
    if (index < 0) return Log::PostLog(ESeverity::Warning, "Object index was invalid, no video to play");
    const AssetRef<Video> video = VideoDatabase::Instance()->GetObjectByID(index);
    if (!video) return Log::PostLog(ESeverity::Warning, "Object index was not part of database, no video to play");
    _videoPlayer->SetEnabled(true);
    _videoPlayer->SetVideo(video);
    _videoPlayer->Play();
}

// Only a missing player is checked for, so the player is stopped and disabled even if no video was
// found for it.
void TutorialVideo::OnDestroy() {
    if (!_videoPlayer) return;
    _videoPlayer->Stop();
    _videoPlayer->SetEnabled(false);
}

}  // namespace velmora
