#pragma once

#include "engine/animation/MotionClip.h"
#include "map/effects/VFXSub.h"

namespace velmora {

/// An effect that is a small figure looping one clip, such as an objective's sparkle. It is shown while it plays and
/// hidden while it rests.
class AnimationVFXSub final : public VFXSub {
public:
    static void Describe(Fields<AnimationVFXSub>& fields);

    /// One of the shared clip database.
    const AssetRef<MotionClip>& Clip() const { return _clip; }
    void SetClip(AssetRef<MotionClip> clip) { _clip = std::move(clip); }
    /// Whether a toggle spawns the effect when there is none.
    bool IsContinuous() const { return _isContinuous; }
    void SetIsContinuous(bool isContinuous) { _isContinuous = isContinuous; }
    /// Whether it can be toggled at all.
    bool IsInteractable() const { return _isInteractable; }
    void SetIsInteractable(bool isInteractable) { _isInteractable = isInteractable; }

    void ToggleVfx() override;
    std::string Serialize(ESerializationType serializationType) override;
    void Deserialize(std::string_view data, ESerializationType) override;

private:
    void OnSpawned(SceneObject& effect) override { SetAnimation(effect); }
    void MatchActiveState(int) override;
    void ShiftFunctionality(EShiftMode, EShiftMode) override;

    void SetAnimation(const SceneObject& effect) const;

    AssetRef<MotionClip> _clip;
    bool _isContinuous = false;
    bool _isInteractable = false;
};

}  // namespace velmora
