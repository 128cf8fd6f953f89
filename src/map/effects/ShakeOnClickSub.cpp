/*
 * Swings a clicked entity around its resting place for a moment, with a strength drawn from shared
 * settings and scaled by its collider's area. A click renews the remaining time and starts a
 * routine only if none is running, so clicks prolong a shake and don't stack. A
 * UniversalShakeSettings must exist before the first click, which reads its duration.
 */
#include "map/effects/ShakeOnClickSub.h"

#include "core/util/Log.h"
#include "core/util/RoutineAssistant.h"
#include "engine/base/Random.h"
#include "engine/physics/Collider.h"

namespace velmora {
namespace {

const UniversalShakeSettings& Settings() {
    return *UniversalShakeSettings::Instance();
}

Vec2 OppositeSwing(Vec2 swing) {
    const float turn = Random::Float(-Settings().MaxShakeTargetRotation, Settings().MaxShakeTargetRotation);
    // Turns the reversed swing by a random angle and keeps its length. At the default limit, about
    // 30 degrees, a swing to the right is answered by one within 30 degrees of left.
    return Affine::From({}, glm::degrees(turn), Vec2(1)).Direction(-swing);
}

}  // namespace

void UniversalShakeSettings::Describe(Fields<UniversalShakeSettings>& fields) {
    fields.Add("TimeBetweenShakeTargets", &UniversalShakeSettings::TimeBetweenShakeTargets)
        .Add("MaxShakeTargetRotation", &UniversalShakeSettings::MaxShakeTargetRotation)
        .Add("ShakeDuration", &UniversalShakeSettings::ShakeDuration)
        .Add("ReferenceColliderArea", &UniversalShakeSettings::ReferenceColliderArea)
        .Add("MinimumIntensity", &UniversalShakeSettings::MinimumIntensity)
        .Add("MaximumIntensity", &UniversalShakeSettings::MaximumIntensity)
        .Add("IntensityFalloff", &UniversalShakeSettings::IntensityFalloff);
}

void UniversalShakeSettings::OnCreate() {
    if (!_instance) {
        _instance = this;
        return;
    }
    Log::PostLog(ESeverity::Warning,
                 "UniversalShakeSettings instance already existed when trying to awake on {0}, self destructing!",
                 Object().Name());
    DestroyComponent();
}

void ShakeOnClickSub::OnClick() {
    ResetShakeDuration();
    if (_runningShake) return;
    MeasureIntensity();
    _runningShake = RoutineAssistant::AssistRoutine(Shake());
}

void ShakeOnClickSub::ResetShakeDuration() {
    _remainingShakeTime = Settings().ShakeDuration;
}

void ShakeOnClickSub::MeasureIntensity() {
    const auto* collider = GetComponent<Collider>();
    if (!collider) return;
    const Vec2 size = collider->Bounds().Size();
    // With the defaults, an area of 64 gives 2 to the power 0.2, about 1.15, and an area of 16
    // about 0.87.
    _intensityMultiplier = std::pow(size.x * size.y / Settings().ReferenceColliderArea, Settings().IntensityFalloff);
}

float ShakeOnClickSub::GetRandomIntenseValue() const {
    // Sign and size are drawn apart, so a value never falls between the negative and positive
    // minimum, where the shake would hardly show.
    const float sign = Random::Int(0, 2) == 0 ? -1 : 1;
    return sign * Random::Float(Settings().MinimumIntensity, Settings().MaximumIntensity) * _intensityMultiplier;
}

Routine ShakeOnClickSub::Shake() {
    Vec2 rest = Position();
    Vec2 from(0);
    Vec2 to{GetRandomIntenseValue(), GetRandomIntenseValue()};
    float elapsed = 0;
    while (_remainingShakeTime > 0) {
        _remainingShakeTime -= Time::Delta();
        elapsed += Time::Delta();
        Object().SetPosition(rest + Lerp(from, to, elapsed / Settings().TimeBetweenShakeTargets));
        if (elapsed >= Settings().TimeBetweenShakeTargets) {
            elapsed = 0;
            // The target just reached becomes the start of the next swing, which leads to the
            // other side of the resting place.
            from = std::exchange(to, OppositeSwing(to));
        }

        // Read back after the move, so that the comparison below notices only what others did to
        // the position during the wait.
        const Vec2 shaken = Position();
        co_await NextFrame();
        // A shift or a walk has put it somewhere else, and that is where it belongs now.
        if (Vec2(Position()) != shaken) rest = Position();
    }
    Object().SetPosition(rest);
}

}  // namespace velmora
