/*
 * Hands the template's "World" child to the sprite data on creation, then switches the object off;
 * without such a child the data stays as it was.
 */
#include "characters/structures/StructureSegment.h"

namespace velmora {

void StructureSegment::Describe(Fields<StructureSegment>& fields) {
    fields.Add("SegmentedSpriteData", &StructureSegment::SegmentedSpriteData)
        .Add("AddonSettingData", &StructureSegment::AddonSettingData)
        .Add("FeaturedAddonCategories", &StructureSegment::FeaturedAddonCategories);
}

void StructureSegment::OnCreate() {
    if (SceneObject* world = Object().Find("World")) SegmentedSpriteData.Adopt(*world);
    Object().SetActive(false);
}

}  // namespace velmora
