#pragma once

#include <optional>

#include "characters/AssetKeyedDictionary.h"
#include "core/assets/ObjectDatabase.h"
#include "engine/animation/AnimatorGraph.h"
#include "engine/animation/Rig.h"

namespace velmora {

/// What a clip is for. Saved maps store the numbers.
enum class EAnimationType {
    Idle,
    Walk,
    /// Shown while the editor carries the character.
    Select,
    /// Played once, now and then or on a click.
    ActiveIdle
};

/// Clips by id: those of one type for one skeleton or, as the instance, those that belong to no character.
class AnimationClipDatabase final : public ObjectDatabase<MotionClip, AnimationClipDatabase> {
public:
    // The clips of the shared graph, which each character overrides.
    static constexpr std::string_view Override_AnimationClipName_Idle = "Placeholder_Idle";
    static constexpr std::string_view Override_AnimationClipName_Walk = "Placeholder_Walk";
    static constexpr std::string_view Override_AnimationClipName_Hold = "Placeholder_Hold";
    static constexpr std::string_view Override_AnimationClipName_OneShot = "Placeholder_OneShot";

    static void Describe(Fields<AnimationClipDatabase>& fields);

    /// The number in the last two characters of a clip's name.
    static std::optional<int> NumberOf(const MotionClip& clip);

    // All three give nothing when it is empty.
    AssetRef<MotionClip> GetFirst() const;
    AssetRef<MotionClip> GetRandom() const;
    /// The first clip with that number, or else a random one.
    AssetRef<MotionClip> GetAnimationNumbered(int number) const;

    /// The graph that all characters run; "OverrideControllerReference" in content.
    AssetRef<AnimatorGraph> OverrideController;
};

/// One skeleton's clips, by type.
class AnimationTypeToClipDatabase final
    : public ObjectDatabase<AnimationClipDatabase, AnimationTypeToClipDatabase, EAnimationType> {
public:
    using Entry = std::pair<EAnimationType, AssetRef<AnimationClipDatabase>>;

    // These answer for the first database that holds the clip.
    std::optional<Entry> GetDatabaseEntry(const AssetRef<MotionClip>& clip) const;
    std::optional<EAnimationType> GetDatabaseType(const AssetRef<MotionClip>& clip) const;
    AssetRef<AnimationClipDatabase> GetDatabase(const AssetRef<MotionClip>& clip) const;
};

/// Every skeleton's clips.
class SkeletonDataAssetToClipDatabase final : public SingleAsset<SkeletonDataAssetToClipDatabase> {
public:
    using AnimationTypeToClipDatabaseBySkeletonDataAsset =
        AssetKeyedDictionary<Rig, AssetRef<AnimationTypeToClipDatabase>>;

    static void Describe(Fields<SkeletonDataAssetToClipDatabase>& fields);

    /// An empty database when the skeleton has none of that type.
    const AnimationClipDatabase& ClipsOf(const AssetRef<Rig>& skeleton, EAnimationType type) const;

    AnimationTypeToClipDatabaseBySkeletonDataAsset Objects;
};

}  // namespace velmora
