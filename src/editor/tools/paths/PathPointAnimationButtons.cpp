/*
 * Lets a panel button choose a clip in a picker window. A press opens the window, and LinkPicker
 * receives it, listens for a new choice and hands over the current clip. The subclasses decide
 * where the clip is kept: on the point itself, or in the character's AnimationSub as its walk.
 */
#include "editor/tools/paths/PathPointAnimationButtons.h"

#include "characters/animation/AnimationSub.h"
#include "core/util/Log.h"
#include "map/movement/PathSub.h"

namespace velmora {

void PathPointPickerButton::Describe(Fields<PathPointPickerButton>& fields) {
    fields.Inherit<PathPointButton>().Add("_animationPickerWindow", &PathPointPickerButton::_animationPickerWindow);
}

AnimationSub& PathPointPickerButton::Animations() const {
    return *_linked.pathSub->RequireComponent<AnimationSub>();
}

void PathPointPickerButton::PathPointButtonPressed() {
    UIWindow::Open(_animationPickerWindow, true, this, &PathPointPickerButton::LinkPicker);
}

void PathPointPickerButton::LinkPicker(UIWindow* window) {
    auto* picker = window->As<AnimationPicker>();
    if (!picker) {
        return Log::PostLog(
            ESeverity::Warning,
            "Another window was opened before the animation picker could be opened, stopping the listen");
    }
    // Called only once the window is known to be a picker; otherwise the button could be disabled
    // on account of some other window.
    OnPickerOpened();
    const AnimationSub& animations = Animations();
    picker->OnSelectionChange.Subscribe(this, &PathPointPickerButton::OnClipPicked);
    picker->SetSelectedAnimation(CurrentClip(), animations.SkeletonDataAsset(), animations,
                                 animations.GetIsActiveIdle());
}

AssetRef<MotionClip> PathPointAnimationButton::CurrentClip() const {
    return _linked.point->Animation();
}

void PathPointAnimationButton::OnClipPicked(const AssetRef<MotionClip>& clip) {
    _linked.point->SetAnimation(clip);
    clip ? Activate() : Deactivate();
}

void PathPointAnimationButton::OnPickerOpened() {
    Activate();
    OwnButton().SetInteractable(false);
    UIWindow::OnWindowClosed.Subscribe(this, &PathPointAnimationButton::OnPickerClosed);
}

void PathPointAnimationButton::OnPickerClosed() {
    // Unsubscribing here makes each opening answer one closing. Without a clip the button then
    // goes back to inactive, unless it is always active.
    UIWindow::OnWindowClosed.Unsubscribe(this);
    OwnButton().SetInteractable(true);
    if (!CurrentClip()) Deactivate();
}

AssetRef<MotionClip> PathPointWalkAnimationButton::CurrentClip() const {
    return Animations().WalkAnimation;
}

void PathPointWalkAnimationButton::OnClipPicked(const AssetRef<MotionClip>& clip) {
    // The walk is kept on the character, not on the point, which is why the button suits only the
    // first point.
    Animations().ChangeAnimation(EAnimationType::Walk, clip);
}

}  // namespace velmora
