#pragma once

#include "characters/animation/ClipDatabases.h"
#include "characters/skin/SkinDatabases.h"

namespace velmora {

/// The databases that every character needs, gathered so that start-up loads one key.
class AnimationReference final : public SingleAsset<AnimationReference> {
public:
    static void Describe(Fields<AnimationReference>& fields);

    /// Makes its four databases the ones in use.
    void SetDatabaseInstances() const;

    AssetRef<velmora::AttachmentDatabase> AttachmentDatabase;
    AssetRef<velmora::SkeletonDataAssetDatabase> SkeletonDataAssetDatabase;
    AssetRef<AnimationClipDatabase> AnimationDatabase;
    AssetRef<SkeletonDataAssetToClipDatabase> ClipByAnimationTypeBySkeletonDataAssetDatabase;
};

}  // namespace velmora
