/*
 * Carries out the presses of four of a point's buttons. Adding and removing are handed on to the
 * path tool and the clipboard, while the wait time and loop buttons change the point or its path
 * themselves and keep their own look in step.
 */
#include "editor/tools/paths/PathPointEditButtons.h"

#include "editor/tools/clipboard/ArchitectClipBoard.h"
#include "editor/tools/paths/ArchitectPathTool.h"
#include "engine/gui/graphics/Image.h"
#include "map/movement/PathSub.h"

namespace velmora {

void PathPointAddPointButton::PathPointButtonPressed() {
    _linked.tool->AddPoint();
}

void PathPointRemovePointButton::PathPointButtonPressed() {
    ArchitectClipBoard::Delete(true);
}

void PathPointWaitTimeButton::Describe(Fields<PathPointWaitTimeButton>& fields) {
    fields.Inherit<PathPointButton>()
        .Add("_maxWaitTime", &PathPointWaitTimeButton::_maxWaitTime)
        .Add("_incrementValue", &PathPointWaitTimeButton::_incrementValue)
        .Add("_startValue", &PathPointWaitTimeButton::_startValue);
}

void PathPointWaitTimeButton::PathPointButtonPressed() {
    // With the default values, presses give 1, 3, 5 and then 7, which exceeds 5 and becomes 0,
    // switching the button off. The active state decides where to start, since the animation
    // button may have switched this one off while _waitTime kept its value.
    _waitTime = GetActiveState() ? _waitTime + _incrementValue : _startValue;
    if (_waitTime > _maxWaitTime) _waitTime = 0;
    _waitTime > 0 ? Activate() : Deactivate();
    _linked.point->SetWaitTime(_waitTime);
}

void PathPointLoopButton::Describe(Fields<PathPointLoopButton>& fields) {
    fields.Inherit<PathPointButton>()
        .Add("_imageToSwap", &PathPointLoopButton::_imageToSwap)
        .Add("_loopSprite", &PathPointLoopButton::_loopSprite)
        .Add("_breakSprite", &PathPointLoopButton::_breakSprite)
        .Add("_loopTooltip", &PathPointLoopButton::_loopTooltip)
        .Add("_breakTooltip", &PathPointLoopButton::_breakTooltip);
}

void PathPointLoopButton::Link(const PathPointLinks& links) {
    PathPointButton::Link(links);
    Activate();
}

void PathPointLoopButton::PathPointButtonPressed() {
    _linked.pathSub->Looping = !_linked.pathSub->Looping;
    _linked.tool->UpdateLineRenderer();
    ShowLooping();
}

void PathPointLoopButton::ShowLooping() const {
    // OnEnable may come before Link, and without a path the loop counts as open. The picture shows
    // what a press would do, not the present state.
    const bool isLooping = _linked.pathSub && _linked.pathSub->Looping;
    ShowLook(*_imageToSwap, isLooping ? _breakSprite : _loopSprite, isLooping ? _breakTooltip : _loopTooltip);
}

}  // namespace velmora
