/*
 * Plays two kinds of effect for the current shift, each made from a template looked up by shift
 * type. The transition effect hangs below this object, while the continuous one hangs below the
 * main camera. Starting either first removes its predecessor, so one of each is held at most.
 */
#include "map/effects/TransitionEffectHandler.h"

#include "input/InputManager.h"
#include "map/effects/TransitionEffect.h"
#include "map/files/MapSerializer.h"
#include "map/shifts/Shift.h"
#include "play/camera/CameraController.h"

namespace velmora {

void TransitionEffectHandler::Describe(Fields<TransitionEffectHandler>& fields) {
    fields.Add("_typedEffects", &TransitionEffectHandler::_typedEffects)
        .Add("_continuousEffects", &TransitionEffectHandler::_continuousEffects)
        .Operation("StartEffect", &TransitionEffectHandler::StartEffect)
        .Operation("StopTransitionEffect", &TransitionEffectHandler::StopTransitionEffect)
        .Operation("StartContinuousEffect", &TransitionEffectHandler::StartContinuousEffect);
}

void TransitionEffectHandler::OnCreate() {
    Shift::Instance().OnShiftTypeChanged.Subscribe(this, &TransitionEffectHandler::OnShiftTypeChanged);
    // Without a serializer there is no load to listen for, and the continuous effect then ends by
    // replacement.
    if (const auto maps = MapSerializer::Instance())
        maps->OnMapLoadStarted.Subscribe(this, &TransitionEffectHandler::StopContinuousEffect);
}

void TransitionEffectHandler::StartEffect() {
    StopTransitionEffect();
    const AssetRef<Template> source = _typedEffects.ValueOr(Shift::Type());
    // Outside gameplay nothing new is made, although the previous transition has already been
    // stopped.
    if (source && InputManager::Instance()->IsInGameplay())
        _activeTransitionEffect = source->Instantiate(&Object())->GetComponent<TransitionEffect>();
}

void TransitionEffectHandler::StopTransitionEffect() {
    if (!_activeTransitionEffect) return;
    _activeTransitionEffect->StopPlaying();
    _activeTransitionEffect->Object().Destroy();
    _activeTransitionEffect = nullptr;
}

void TransitionEffectHandler::StartContinuousEffect() {
    StopContinuousEffect();
    if (const AssetRef<Template> source = _continuousEffects.ValueOr(Shift::Type()))
        _activeContinuousEffect = source->Instantiate(&CameraController::MainCamera()->Object());
}

void TransitionEffectHandler::StopContinuousEffect() {
    if (_activeContinuousEffect) _activeContinuousEffect->Destroy();
    _activeContinuousEffect = nullptr;
}

// A change to the mode that is not current leaves the running effect alone. The new type is not
// passed on, because StartContinuousEffect reads it from Shift.
void TransitionEffectHandler::OnShiftTypeChanged(EShiftMode mode, EShiftType) {
    if (mode == Shift::Mode()) StartContinuousEffect();
}

}  // namespace velmora
