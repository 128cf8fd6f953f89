#pragma once

#include "engine/scene/Component.h"
#include "map/entities/EntityInterfaces.h"

namespace velmora {

/// How everything in the scene shakes.
class UniversalShakeSettings final : public Component {
public:
    static void Describe(Fields<UniversalShakeSettings>& fields);
    static Ref<UniversalShakeSettings> Instance() { return _instance; }

    float TimeBetweenShakeTargets = 0.08f;
    /// In radians.
    float MaxShakeTargetRotation = 0.5235988f;
    float ShakeDuration = 0.2f;
    /// A collider of this area shakes by the intensities below, and others by a power of their share of it.
    float ReferenceColliderArea = 32;
    float MinimumIntensity = 0.0375f;
    float MaximumIntensity = 0.05f;
    float IntensityFalloff = 0.2f;

private:
    void OnCreate() override;

    static inline Ref<UniversalShakeSettings> _instance;
};

/// Shakes a clicked entity for a moment, and puts it back exactly where it was.
class ShakeOnClickSub final : public Component, public IEntitySub, public IListenToClick {
public:
    std::string Serialize(ESerializationType) override { return {}; }
    void Deserialize(std::string_view, ESerializationType) override {}

    void OnClick() override;
    bool IsVisiblyInteractable(bool) const override { return false; }
    bool IgnoreIfChildWasClicked() const override { return true; }

private:
    void ResetShakeDuration();
    void MeasureIntensity();
    float GetRandomIntenseValue() const;
    Routine Shake();

    RoutineHandle _runningShake;
    float _remainingShakeTime = 0;
    float _intensityMultiplier = 1;
};

}  // namespace velmora
