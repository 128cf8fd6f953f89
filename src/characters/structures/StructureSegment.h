#pragma once

#include "characters/containers/ContainerSegmentSpriteData.h"
#include "characters/structures/StructureSettings.h"

namespace velmora {

/// The root of a variant's template. It hides itself, since it is only made to be taken apart.
class StructureSegment final : public Component {
public:
    static void Describe(Fields<StructureSegment>& fields);

    ContainerSegmentSpriteData SegmentedSpriteData;
    /// The slots that an outer variant has for each of its featured categories.
    StructureAddonSettingsData AddonSettingData;
    std::vector<EStructureAddonCategory> FeaturedAddonCategories;

private:
    void OnCreate() override;
};

}  // namespace velmora
