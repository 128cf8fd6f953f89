#pragma once

#include "editor/panels/animation/AnimationPicker.h"
#include "editor/tools/paths/PathPointButton.h"

namespace velmora {

/// The window in which the animation of a point is chosen.
class PathPointAnimationPicker final : public AnimationPicker {};

/// A button of a point's panel that has a clip chosen in an animation picker.
class PathPointPickerButton : public PathPointButton {
public:
    static void Describe(Fields<PathPointPickerButton>& fields);

protected:
    virtual AssetRef<MotionClip> CurrentClip() const = 0;
    virtual void OnClipPicked(const AssetRef<MotionClip>& clip) = 0;
    virtual void OnPickerOpened() {}

    AnimationSub& Animations() const;

private:
    void PathPointButtonPressed() override;

    void LinkPicker(UIWindow* window);

    AssetRef<Template> _animationPickerWindow;
};

/// Chooses what the character does on reaching the point. It cannot be pressed again while its picker is open.
class PathPointAnimationButton final : public PathPointPickerButton {
private:
    AssetRef<MotionClip> CurrentClip() const override;
    void OnClipPicked(const AssetRef<MotionClip>& clip) override;
    void OnPickerOpened() override;

    void OnPickerClosed();
};

/// Chooses how the character walks.
class PathPointWalkAnimationButton final : public PathPointPickerButton {
private:
    bool SuitsPoint() const override { return IsFirstPoint(); }
    AssetRef<MotionClip> CurrentClip() const override;
    void OnClipPicked(const AssetRef<MotionClip>& clip) override;
};

}  // namespace velmora
