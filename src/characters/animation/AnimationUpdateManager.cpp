/*
 * Deals out group numbers in a circle, one counter for the characters that ask and one for the
 * frames that pass.
 */
#include "characters/animation/AnimationUpdateManager.h"

#include "characters/skin/SkinSub.h"

namespace velmora {

void AnimationUpdateManager::Describe(Fields<AnimationUpdateManager>& fields) {
    fields.Add("_groupCount", &AnimationUpdateManager::_groupCount);
}

int AnimationUpdateManager::GetId() {
    return _instance ? _instance->TakeNext(_instance->_nextAssignId) : -1;
}

void AnimationUpdateManager::OnCreate() {
    if (_instance) return DestroyComponent();
    _instance = this;
    Object().KeepAcrossScenes();
}

void AnimationUpdateManager::OnFrame() {
    SkinSub::UpdateId = TakeNext(_nextUpdateId);
}

// Returns the old value and steps on: with _groupCount at 2 a counter gives 0, 1, 0, 1.
int AnimationUpdateManager::TakeNext(int& counter) const {
    return std::exchange(counter, counter + 1 < _groupCount ? counter + 1 : 0);
}

}  // namespace velmora
