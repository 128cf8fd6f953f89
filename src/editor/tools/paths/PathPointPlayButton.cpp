/*
 * Starts and stops the preview of a path, with the button's active state as the record of whether
 * it runs. Stopping and OnEnable share ShowStopped, so the button comes up as stopped whenever it
 * is enabled.
 */
#include "editor/tools/paths/PathPointPlayButton.h"

#include "engine/gui/graphics/Image.h"
#include "map/movement/PathSub.h"

namespace velmora {

void PathPointPlayButton::Describe(Fields<PathPointPlayButton>& fields) {
    fields.Inherit<PathPointButton>()
        .Add("_imageToSwap", &PathPointPlayButton::_imageToSwap)
        .Add("_playSprite", &PathPointPlayButton::_playSprite)
        .Add("_stopSprite", &PathPointPlayButton::_stopSprite)
        .Add("_playTooltip", &PathPointPlayButton::_playTooltip)
        .Add("_stopTooltip", &PathPointPlayButton::_stopTooltip);
}

void PathPointPlayButton::PathPointButtonPressed() {
    if (GetActiveState()) {
        _linked.pathSub->ArchitectStopMovement();
        return ShowStopped();
    }
    Activate();
    _linked.pathSub->ArchitectStartMovement();
    ShowLook(*_imageToSwap, _stopSprite, _stopTooltip);
    // Raised last, so listeners find the movement started and the button already offering to stop
    // it.
    OnPlayAnimation.Raise();
}

void PathPointPlayButton::ShowStopped() {
    Deactivate();
    ShowLook(*_imageToSwap, _playSprite, _playTooltip);
}

}  // namespace velmora
