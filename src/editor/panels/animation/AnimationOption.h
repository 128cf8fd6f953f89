#pragma once

#include "engine/animation/MotionClip.h"
#include "engine/scene/Component.h"

namespace velmora {

inline namespace engine {
class FigureGraphic;
}

class SelectButton;
class SkinSub;

/// One entry of an animation picker: the character in its own outfit, playing a clip.
class AnimationOption final : public Component {
public:
    /// The previous entry, which may be none, and the next.
    using AnimationOptionButtonChangeEvent = Event<AnimationOption*, AnimationOption*>;
    using AnimationOptionButtonClicked = Event<AnimationOption*>;

    static void Describe(Fields<AnimationOption>& fields);

    /// Without a clip it is the entry for no animation.
    void LinkAnimation(AssetRef<MotionClip> clip, const SkinSub* parentSkinSub);
    const AssetRef<MotionClip>& Animation() const { return _animation; }

    AnimationOptionButtonChangeEvent OnAnimationChange;
    /// It was pressed while it was selected.
    AnimationOptionButtonClicked OnAnimationDoubleClicked;

private:
    void OnCreate() override;
    void OnEnable() override { ResizeGraphic(); }
    void ResizeGraphic();
    void Selected(SelectButton* previous, SelectButton* next);
    void DoubleClicked() { OnAnimationDoubleClicked.Raise(this); }

    Ref<FigureGraphic> _graphic;
    Ref<SceneObject> _clearVisual;
    AssetRef<MotionClip> _animation;
};

}  // namespace velmora
