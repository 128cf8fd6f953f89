/*
 * Finds clips by number or at random, and finds the database that holds a given clip, going from a
 * skeleton to its types and from a type to its clips. The searches take the first match in the
 * order of Objects. A miss gives null, nullopt, a random clip or a shared empty database,
 * depending on the method.
 */
#include "characters/animation/ClipDatabases.h"

#include "core/storage/SerializationHelper.h"

namespace velmora {

void AnimationClipDatabase::Describe(Fields<AnimationClipDatabase>& fields) {
    fields.Inherit<ObjectDatabase>().Add("OverrideControllerReference", &AnimationClipDatabase::OverrideController);
}

// Names that end in "07" or in " 7" both give 7, the second after the trim. A name of one
// character gives nothing.
std::optional<int> AnimationClipDatabase::NumberOf(const MotionClip& clip) {
    const std::string_view name = clip.AssetName();
    if (name.size() < 2) return std::nullopt;
    return SerializationHelper::TryParseInt(SerializationHelper::Trim(name.substr(name.size() - 2)));
}

AssetRef<MotionClip> AnimationClipDatabase::GetFirst() const {
    return Objects.empty() ? nullptr : Objects.begin()->second;
}

AssetRef<MotionClip> AnimationClipDatabase::GetRandom() const {
    return DictionaryExtension::RandomValue(Objects);
}

AssetRef<MotionClip> AnimationClipDatabase::GetAnimationNumbered(int number) const {
    for (const auto& [id, clip] : Objects) {
        // A clip without a number gives nullopt, which equals no int, so it is passed over like an
        // empty entry.
        if (clip && NumberOf(*clip) == number) return clip;
    }
    return GetRandom();
}

std::optional<AnimationTypeToClipDatabase::Entry> AnimationTypeToClipDatabase::GetDatabaseEntry(
    const AssetRef<MotionClip>& clip) const {
    for (const auto& [type, clips] : Objects) {
        if (clips && clips->GetIdByObject(clip) >= 0) return Entry{type, clips};
    }
    return std::nullopt;
}

std::optional<EAnimationType> AnimationTypeToClipDatabase::GetDatabaseType(const AssetRef<MotionClip>& clip) const {
    const std::optional<Entry> entry = GetDatabaseEntry(clip);
    return entry ? std::optional(entry->first) : std::nullopt;
}

AssetRef<AnimationClipDatabase> AnimationTypeToClipDatabase::GetDatabase(const AssetRef<MotionClip>& clip) const {
    // A miss falls back to a default Entry, whose second is null.
    return GetDatabaseEntry(clip).value_or(Entry{}).second;
}

void SkeletonDataAssetToClipDatabase::Describe(Fields<SkeletonDataAssetToClipDatabase>& fields) {
    fields.Add("Objects", &SkeletonDataAssetToClipDatabase::Objects);
}

const AnimationClipDatabase& SkeletonDataAssetToClipDatabase::ClipsOf(const AssetRef<Rig>& skeleton,
                                                                      EAnimationType type) const {
    // Static, since the caller gets a reference that has to outlive this call.
    static const AnimationClipDatabase none;
    const AssetRef<AnimationTypeToClipDatabase> byType = Objects.ValueOr(skeleton);
    const AssetRef<AnimationClipDatabase> clips = byType ? byType->GetObjectByID(type) : nullptr;
    return clips ? *clips : none;
}

}  // namespace velmora
