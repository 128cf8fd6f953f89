#pragma once

#include "core/assets/Dictionaries.h"
#include "engine/scene/Template.h"
#include "map/shifts/ShiftEnums.h"

namespace velmora {

class TransitionEffect;

using SceneObjectByShiftType = EnumToObjectDictionary<EShiftType, Template>;

/// Shows the effects of the current shift's type: its transition in play, and its weather for as long as it lasts.
class TransitionEffectHandler final : public Component {
public:
    static void Describe(Fields<TransitionEffectHandler>& fields);

    void StartEffect();
    void StopTransitionEffect();
    void StartContinuousEffect();

private:
    void OnCreate() override;

    void OnShiftTypeChanged(EShiftMode mode, EShiftType type);
    void StopContinuousEffect();

    SceneObjectByShiftType _typedEffects;
    SceneObjectByShiftType _continuousEffects;
    Ref<TransitionEffect> _activeTransitionEffect;
    Ref<SceneObject> _activeContinuousEffect;
};

}  // namespace velmora
