/*
 * Gives the wearable parts and the skeletons a database each, both built on one shared template.
 */
#pragma once

#include "characters/skin/AttachmentReference.h"
#include "core/assets/ObjectDatabase.h"

namespace velmora {

/// Every wearable part.
class AttachmentDatabase final : public ObjectDatabase<AttachmentReference, AttachmentDatabase> {
public:
    // The list is empty when no part has this slot.
    std::vector<AssetRef<AttachmentReference>> GetAttachmentsForSlot(const AssetRef<CombinedSkinSlot>& slot) const;
};

class SkeletonDataAssetDatabase final : public ObjectDatabase<Rig, SkeletonDataAssetDatabase> {};

}  // namespace velmora
