#pragma once

#include <vector>

#include "characters/animation/ClipDatabases.h"
#include "ui/widgets/SelectButtonGroup.h"
#include "ui/windows/UIWindow.h"

namespace velmora {

inline namespace engine {
class Toggle;
}

class AnimationOption;
class AnimationSub;
class SkinSub;

/// Lists a character's clips of one type, and tells its owner which was chosen. It is a window of its own or a part of
/// another, and only closes in the first case.
class AnimationPicker : public UIWindow {
public:
    /// Carries no clip for the clear entry.
    using AnimationPickerEvent = Event<const AssetRef<MotionClip>&>;
    using AnimationPickerToggleEvent = Event<bool>;

    static void Describe(Fields<AnimationPicker>& fields);

    /// Fills it. If there is neither a clip nor a clear entry it announces the first clip, so subscribe beforehand.
    void SetSelectedAnimation(AssetRef<MotionClip> clip, const AssetRef<Rig>& skeletonDataAsset,
                              const AnimationSub& animationSub, bool activeIdle);
    /// Fills it for that character, and writes every choice into its idle animation at once.
    void EditIdleOf(AnimationSub& animationSub);
    void Clear();

    AnimationPickerEvent OnSelectionChange;
    AnimationPickerToggleEvent OnActiveIdleChange;

protected:
    void OnCreate() override;

private:
    void CreateAnimationOptionButtons(const AnimationClipDatabase& clips, const SkinSub* skinSub);
    void CreateOptionButton(const AssetRef<MotionClip>& clip, const SkinSub* skinSub);
    void OnSelectedAnimationChange(AnimationOption* previous, AnimationOption* next);
    void ChangeActiveIdleToggle(bool isOn) const { OnActiveIdleChange.Raise(isOn); }
    void CloseWindow() const;

    AssetRef<Template> _animationOptionButton;
    Ref<SceneObject> _buttonParent;
    EAnimationType _type = EAnimationType::Idle;
    bool _addClearOption = false;
    /// Otherwise a pick closes it.
    bool _closeOnDoubleClick = false;
    bool _showActiveToggle = false;
    Ref<SceneObject> _activeToggleObject;
    Ref<Toggle> _toggle;
    SelectButtonGroup _optionsIdentifier;
    AssetRef<MotionClip> _selectedAnim;
};

}  // namespace velmora
