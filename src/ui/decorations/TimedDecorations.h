#pragma once

#include <vector>

#include "core/util/ProcessStatus.h"
#include "engine/scene/Component.h"

namespace velmora {

/// Eases a text from one opacity to another.
class FadeInText final : public Component {
public:
    static void Describe(Fields<FadeInText>& fields);

    EProcessStatus Status() const { return _status; }
    void BeginFade();
    void StopFade() { _status = EProcessStatus::Canceled; }

private:
    void OnStart() override;
    void OnFrame() override;

    bool _onStart = false;
    float _duration = 4;
    float _startAlpha = 0;
    float _endAlpha = 1;
    EProcessStatus _status = EProcessStatus::Pending;
    float _elapsed = 0;
};

/// Plays clips on the figure of its object, one after another.
class SkeletonGraphicAnimationSequencer final : public Component {
public:
    static void Describe(Fields<SkeletonGraphicAnimationSequencer>& fields);

private:
    void OnCreate() override;
    void PlayNext();

    std::vector<std::string> _animationClips;
    bool _loopOnLast = true;
    std::size_t _nextAnimationIndex = 0;
};

/// Stays over the place of the map that it was created over, wherever the camera goes.
class KeepReferenceWorldPosition final : public Component {
private:
    void OnCreate() override;
    void OnAfterFrame() override;

    Vec2 _worldPosition{};
};

}  // namespace velmora
