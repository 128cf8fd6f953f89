#pragma once

#include "editor/tools/paths/PathPointButton.h"

namespace velmora {

/// Carries the path on from its last point.
class PathPointAddPointButton final : public PathPointButton {
private:
    void PathPointButtonPressed() override;
    bool SuitsPoint() const override { return IsLastPoint(); }
};

/// Removes any point but the first.
class PathPointRemovePointButton final : public PathPointButton {
private:
    void PathPointButtonPressed() override;
    bool SuitsPoint() const override { return !IsFirstPoint(); }
};

/// Steps through the times that the character may wait at the point, and back to none.
class PathPointWaitTimeButton final : public PathPointButton {
public:
    static void Describe(Fields<PathPointWaitTimeButton>& fields);

private:
    void PathPointButtonPressed() override;

    float _maxWaitTime = 5;
    float _incrementValue = 2;
    float _startValue = 1;
    float _waitTime = 0;
};

/// Closes the path into a loop, or opens it again.
class PathPointLoopButton final : public PathPointButton {
public:
    static void Describe(Fields<PathPointLoopButton>& fields);

    void Link(const PathPointLinks& links) override;

private:
    /// The loop may have been closed with the pointer meanwhile.
    void OnEnable() override { ShowLooping(); }
    void PathPointButtonPressed() override;
    bool SuitsPoint() const override { return IsFirstPoint(); }

    void ShowLooping() const;

    Ref<Image> _imageToSwap;
    AssetRef<Sprite> _loopSprite;
    AssetRef<Sprite> _breakSprite;
    Term _loopTooltip;
    Term _breakTooltip;
};

}  // namespace velmora
