/*
 * Binds four database references to their names in the content, and then installs them as the
 * shared instances. AnimationSub looks its clips and skeletons up through these, so
 * SetDatabaseInstances has to run before it does.
 */
#include "characters/AnimationReference.h"

namespace velmora {

void AnimationReference::Describe(Fields<AnimationReference>& fields) {
    fields.Add("AttachmentDatabase", &AnimationReference::AttachmentDatabase)
        .Add("SkeletonDataAssetDatabase", &AnimationReference::SkeletonDataAssetDatabase)
        .Add("AnimationDatabase", &AnimationReference::AnimationDatabase)
        .Add("ClipByAnimationTypeBySkeletonDataAssetDatabase",
             &AnimationReference::ClipByAnimationTypeBySkeletonDataAssetDatabase);
}

void AnimationReference::SetDatabaseInstances() const {
    // The namespace is spelled out because the member of the same name hides the type.
    velmora::AttachmentDatabase::SetInstance(AttachmentDatabase);
    velmora::SkeletonDataAssetDatabase::SetInstance(SkeletonDataAssetDatabase);
    AnimationClipDatabase::SetInstance(AnimationDatabase);
    SkeletonDataAssetToClipDatabase::SetInstance(ClipByAnimationTypeBySkeletonDataAssetDatabase);
}

}  // namespace velmora
