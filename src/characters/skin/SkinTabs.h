#pragma once

#include "characters/skin/AttachmentReference.h"
#include "core/assets/ObjectDatabase.h"

namespace velmora {

/// One tab or sub-tab of the character editor.
class SkinTabDescription final : public Asset {
public:
    static void Describe(Fields<SkinTabDescription>& fields);

    /// Whether the tab offers that part.
    bool ValidateAttachment(const AttachmentReference& part) const;

    AssetRef<Sprite> Icon;
    std::vector<AssetRef<CombinedSkinSlot>> SkinSlots;
    /// A part must have all the flags of one of these, unless there are none.
    std::vector<EAttachmentSubCategory> AllowedSubCategories;
    std::vector<AssetRef<SkinTabDescription>> SubTabs;
    // Each removes its kind of colour from the tab's pickers.
    bool RegularColours = true;
    bool SkinColours = false;
    bool HairColours = false;
};

/// The four main tabs of the character editor for one skeleton.
class SkinTab final : public Asset {
public:
    static void Describe(Fields<SkinTab>& fields);

    std::vector<AssetRef<SkinTabDescription>> BodyType;
    std::vector<AssetRef<SkinTabDescription>> Head;
    std::vector<AssetRef<SkinTabDescription>> Clothing;
    std::vector<AssetRef<SkinTabDescription>> Accessories;
};

class SkinTabBySkeletonDatabase final : public SingleAsset<SkinTabBySkeletonDatabase> {
public:
    using SkinTabInfoToDatabaseBySkeletonDataAsset = AssetKeyedDictionary<Rig, AssetRef<SkinTab>>;

    static void Describe(Fields<SkinTabBySkeletonDatabase>& fields);

    SkinTabInfoToDatabaseBySkeletonDataAsset Objects;
};

}  // namespace velmora
