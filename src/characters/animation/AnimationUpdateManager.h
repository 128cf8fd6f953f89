#pragma once

#include "engine/scene/Component.h"

namespace velmora {

/// Deals the characters into groups, of which only one is posed in each frame.
class AnimationUpdateManager final : public Component {
public:
    static void Describe(Fields<AnimationUpdateManager>& fields);

    /// The group for a new character; -1, whose turn never comes, without a manager.
    static int GetId();

private:
    void OnCreate() override;
    void OnFrame() override;

    int TakeNext(int& counter) const;

    static inline Ref<AnimationUpdateManager> _instance;

    int _groupCount = 2;
    int _nextAssignId = 0;
    int _nextUpdateId = 0;
};

}  // namespace velmora
