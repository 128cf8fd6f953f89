#pragma once

#include <memory>
#include <vector>

#include "engine/animation/TweenSequence.h"
#include "engine/base/Service.h"

namespace velmora::inline engine {

/// Owns and advances the sequence of every `Tween`, in the order in which they were started.
class Tweens : public Service<Tweens> {
public:
    TweenSequence* Start(SceneObject& target);
    void Advance();

private:
    std::vector<std::unique_ptr<TweenSequence>> _sequences;
};

}  // namespace velmora::inline engine
