#pragma once

#include "engine/scene/Component.h"
#include "play/campaign/EraData.h"

namespace velmora {

class ScaleTween;

/// The carousel of level cards: the active map in the middle, and a neighbour on either side. While it turns, the
/// selection cannot change.
class LevelSelectHandler final : public Component {
public:
    static void Describe(Fields<LevelSelectHandler>& fields);

private:
    void OnStart() override;
    void OnDestroy() override;

    SceneObject* Entry(int index) const;
    void OnActiveMapChanged(int index);
    void Arrange();
    void Play(ScaleTween& tween, int index);
    void UnlockOnceSettled() const;

    Ref<ScaleTween> _scaleTweenLarge;
    Ref<ScaleTween> _scaleTweenSmall;
    Ref<ScaleTween> _scaleTweenRightSmall;
    Ref<ScaleTween> _scaleTweenLeftSmall;
    Ref<SceneObject> _leftPosition;
    Ref<SceneObject> _centerPosition;
    Ref<SceneObject> _rightPosition;
    std::vector<Ref<SceneObject>> _levelEntries;

    /// The record that was current when it opened.
    EraDataPtr _record;
    int _index = 0;
    int _lastActiveIndex = -1;
};

}  // namespace velmora
