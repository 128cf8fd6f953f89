#pragma once

#include "characters/animation/ClipDatabases.h"
#include "core/storage/SerializationHelper.h"
#include "engine/scene/Component.h"
#include "map/entities/EntityInterfaces.h"

namespace velmora {

inline namespace engine {
class Animator;
}

class ContainableSub;
class MovementController;

/// Chooses the clips that a character plays while it stands, walks and is carried, and its answer to a click.
class AnimationSub final : public Component,
                           public IEntitySub,
                           public IListenToRecordRead,
                           public IListenToArchitectMove,
                           public IListenToClick {
public:
    static constexpr int SERIALIZATION_VERSION = 1;

    static void Describe(Fields<AnimationSub>& fields);

    AssetRef<Rig> SkeletonDataAsset() const;

    /// Takes an idle or a walk, and ignores the other types.
    void ChangeAnimation(EAnimationType type, const AssetRef<MotionClip>& clip);
    void DoOneShot(const AssetRef<MotionClip>& clip, bool loop);
    void SetLoopOneShot(bool loop);

    bool GetIsActiveIdle() const { return _randomizeActiveIdle; }
    void ChangeActiveIdle(bool on) { _randomizeActiveIdle = on; }
    /// The one that has the idle clip's number, or else a random one.
    AssetRef<MotionClip> GetActiveIdle() const;
    AssetRef<MotionClip> GetRandomActiveIdle() const;

    /// Empty without a skeleton, and "-1" for a clip that is not one of that type.
    std::string SerializeAnimationClip(const AssetRef<MotionClip>& clip, EAnimationType type) const;
    /// An unknown id gives the first clip of that type.
    AssetRef<MotionClip> DeserializeAnimationClip(int id, EAnimationType type) const;

    void StartWalking();
    void StopWalking();

    std::string Serialize(ESerializationType) override;
    void Deserialize(std::string_view data, ESerializationType) override;
    void OnRecordRead(ESerializationType) override;

    void OnMoveStart() override;
    void OnMoveEnd() override;

    void OnClick() override;
    bool IsVisiblyInteractable(bool) const override { return false; }

    AssetRef<MotionClip> IdleAnimation;
    AssetRef<MotionClip> WalkAnimation;
    AssetRef<MotionClip> HoldAnimation;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    const AnimationClipDatabase& Clips(EAnimationType type) const;
    AssetRef<MotionClip>& ClipFor(EAnimationType type);
    void ApplyOverrides();
    void ResetWalk(ContainableSub* containable, bool active);
    Routine StandStillFor(float seconds);

    void TakeSkeleton(int id);
    void ReadClips(const TextParts& fields, std::size_t first, bool hasSharedIds);
    void SetOverrideClip(EAnimationType type, int id);
    void SetSharedClip(EAnimationType type, int id);
    void FillMissingClip(EAnimationType type, EAnimationType from);

    bool _randomizeActiveIdle = false;
    float _activeIdleInterval = 10;
    double _startIntervalCount = 0;
    /// Runs while the active idle of a click plays.
    RoutineHandle _clickReaction;
    bool _hasReadPayload = false;
    Ref<Animator> _animator;
    Ref<MovementController> _movementController;
};

}  // namespace velmora
