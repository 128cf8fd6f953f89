/*
 * Fills a list with one option per clip of a rig and reports the choice through OnSelectionChange.
 * SetSelectedAnimation rebuilds the list and marks the current clip; EditIdleOf does the same
 * after wiring the events to a character. From then on a pick travels from the option's button
 * through OnSelectedAnimationChange to the subscribers. _selectedAnim is the shared state: it has
 * to be set before the options are made, since each compares its clip with it.
 */
#include "editor/panels/animation/AnimationPicker.h"

#include "characters/animation/AnimationSub.h"
#include "characters/skin/SkinSub.h"
#include "core/util/Log.h"
#include "editor/panels/animation/AnimationOption.h"
#include "engine/gui/controls/Toggle.h"
#include "ui/navigation/NavigationHelper.h"

namespace velmora {

void AnimationPicker::Describe(Fields<AnimationPicker>& fields) {
    fields.Inherit<UIWindow>()
        .Add("_animationOptionButton", &AnimationPicker::_animationOptionButton)
        .Add("_buttonParent", &AnimationPicker::_buttonParent)
        .Add("_type", &AnimationPicker::_type)
        .Add("_addClearOption", &AnimationPicker::_addClearOption)
        .Add("_closeOnDoubleClick", &AnimationPicker::_closeOnDoubleClick)
        .Add("_showActiveToggle", &AnimationPicker::_showActiveToggle)
        .Add("_activeToggleObject", &AnimationPicker::_activeToggleObject);
}

void AnimationPicker::SetSelectedAnimation(AssetRef<MotionClip> clip, const AssetRef<Rig>& skeletonDataAsset,
                                           const AnimationSub& animationSub, bool activeIdle) {
    const SkeletonDataAssetToClipDatabase& database = *SkeletonDataAssetToClipDatabase::Instance();
    Clear();
    _selectedAnim = std::move(clip);
    CreateAnimationOptionButtons(database.ClipsOf(skeletonDataAsset, _type), animationSub.GetComponent<SkinSub>());
    // OnCreate finds the toggle only if a toggle object was assigned; without one there is nothing
    // more to set up.
    if (!_toggle) return;

    // The toggle is of use only if the rig has at least one active idle clip, whatever type this
    // picker lists.
    if (database.ClipsOf(skeletonDataAsset, EAnimationType::ActiveIdle).GetFirst()) {
        _toggle->SetOn(activeIdle);
    } else {
        _activeToggleObject->SetActive(false);
    }
}

void AnimationPicker::EditIdleOf(AnimationSub& animationSub) {
    // Unsubscribing first keeps a second call for the same character from writing each choice
    // twice.
    OnSelectionChange.Unsubscribe(&animationSub);
    OnSelectionChange.Subscribe(&animationSub, [&animationSub](const AssetRef<MotionClip>& clip) {
        animationSub.ChangeAnimation(EAnimationType::Idle, clip);
    });
    OnActiveIdleChange.Unsubscribe(&animationSub);
    OnActiveIdleChange.Subscribe(&animationSub, &AnimationSub::ChangeActiveIdle);
    // This comes last because filling the list may already announce a clip, which has to reach the
    // character.
    SetSelectedAnimation(animationSub.IdleAnimation, animationSub.SkeletonDataAsset(), animationSub,
                         animationSub.GetIsActiveIdle());
}

void AnimationPicker::Clear() {
    _buttonParent->DestroyChildren();
}

void AnimationPicker::OnCreate() {
    UIWindow::OnCreate();
    if (!_activeToggleObject) return;
    _activeToggleObject->SetActive(_showActiveToggle);
    _toggle = _activeToggleObject->GetComponentBelow<Toggle>();
    if (_showActiveToggle) _toggle->OnValueChanged.Subscribe(this, &AnimationPicker::ChangeActiveIdleToggle);
}

void AnimationPicker::CreateAnimationOptionButtons(const AnimationClipDatabase& clips, const SkinSub* skinSub) {
    // With a clear entry, having no selection is a valid state: its null clip equals the empty
    // _selectedAnim, so that entry is the one marked. Without it some clip must be selected, and
    // the first is taken if there is one.
    if (_addClearOption) {
        CreateOptionButton(nullptr, nullptr);
    } else if (!_selectedAnim && clips.GetFirst()) {
        Log::PostLog(ESeverity::Warning, "No selected animation found, selecting the first one");
        _selectedAnim = clips.GetFirst();
        // Raised by hand, because the option is selected further down before anyone listens to it.
        OnSelectionChange.Raise(_selectedAnim);
    }
    for (const auto& [id, clip] : clips.Objects) CreateOptionButton(clip, skinSub);
}

void AnimationPicker::CreateOptionButton(const AssetRef<MotionClip>& clip, const SkinSub* skinSub) {
    auto* const option = _animationOptionButton->Instantiate(_buttonParent)->GetComponent<AnimationOption>();
    _optionsIdentifier.Add(*option);
    option->LinkAnimation(clip, skinSub);
    // Before it is listened to, since only what the player chooses is a pick.
    if (clip == _selectedAnim) {
        option->RequireComponent<SelectButton>()->Select();
        // A picker embedded in another window is not on top, and so leaves the navigation focus
        // where it is.
        if (Top() == this) NavigationHelper::Select(&option->Object());
    }
    option->OnAnimationChange.Subscribe(this, &AnimationPicker::OnSelectedAnimationChange);
    if (_closeOnDoubleClick) option->OnAnimationDoubleClicked.Subscribe(this, &AnimationPicker::CloseWindow);
}

void AnimationPicker::OnSelectedAnimationChange(AnimationOption*, AnimationOption* next) {
    _selectedAnim = next->Animation();
    OnSelectionChange.Raise(_selectedAnim);
    // When a double click is what closes the window, a single pick leaves it open for trying out
    // clips.
    if (!_closeOnDoubleClick) CloseWindow();
}

void AnimationPicker::CloseWindow() const {
    // Back is called only from the top, so an embedded picker does not close its host.
    if (Top() == this) Back();
}

}  // namespace velmora
