/*
 * Shows one clip on a figure dressed by a SkinSub, or a separate visual when there is no clip.
 * LinkAnimation fills it after it has been instantiated, while the SelectButton on the same object
 * supplies the presses, which are passed on as events that carry options instead of buttons.
 */
#include "editor/panels/animation/AnimationOption.h"

#include "characters/skin/SkinSub.h"
#include "engine/animation/FigureGraphic.h"
#include "engine/gui/layout/Rect.h"
#include "ui/previews/SkeletonUIResizeHelper.h"
#include "ui/widgets/SelectButton.h"

namespace velmora {

void AnimationOption::Describe(Fields<AnimationOption>& fields) {
    fields.Add("_graphic", &AnimationOption::_graphic).Add("_clearVisual", &AnimationOption::_clearVisual);
}

void AnimationOption::LinkAnimation(AssetRef<MotionClip> clip, const SkinSub* parentSkinSub) {
    _animation = std::move(clip);
    _graphic->Object().SetActive(static_cast<bool>(_animation));
    _clearVisual->SetActive(!_animation);
    // A clip without a skin source stops here as well: the figure is active, but nothing is
    // dressed or played.
    if (!_animation || !parentSkinSub) return;

    parentSkinSub->SetSkeletonDataAsset(*_graphic);
    parentSkinSub->ApplySkin(_graphic->Figure());
    _graphic->Play(_animation->AssetName(), true);
    ResizeGraphic();
}

void AnimationOption::OnCreate() {
    auto* const button = RequireComponent<SelectButton>();
    button->SelectionChange.Subscribe(this, &AnimationOption::Selected);
    button->OnPressedWhileSelected.Subscribe(this, &AnimationOption::DoubleClicked);
}

void AnimationOption::ResizeGraphic() {
    constexpr float MARGIN = 20;
    // OnEnable comes through here too, possibly before a clip is linked, and the clear entry has
    // no figure to fit.
    if (_animation) StartRoutine(SkeletonUIResizeHelper::Resize(_graphic, RequireComponent<Rect>(), MARGIN));
}

void AnimationOption::Selected(SelectButton* previous, SelectButton*) {
    OnAnimationChange.Raise(previous ? previous->GetComponent<AnimationOption>() : nullptr, this);
}

}  // namespace velmora
