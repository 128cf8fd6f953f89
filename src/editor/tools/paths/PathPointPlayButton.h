#pragma once

#include "editor/tools/paths/PathPointButton.h"

namespace velmora {

/// Has the character walk its path in the editor, or puts it back on the first point.
class PathPointPlayButton final : public PathPointButton {
public:
    using PlayAnimationEvent = Event<>;

    static void Describe(Fields<PathPointPlayButton>& fields);

    /// A preview has begun.
    static inline PlayAnimationEvent OnPlayAnimation;

private:
    void OnEnable() override { ShowStopped(); }
    void PathPointButtonPressed() override;
    bool SuitsPoint() const override { return IsFirstPoint(); }

    void ShowStopped();

    Ref<Image> _imageToSwap;
    AssetRef<Sprite> _playSprite;
    AssetRef<Sprite> _stopSprite;
    Term _playTooltip;
    Term _stopTooltip;
};

}  // namespace velmora
