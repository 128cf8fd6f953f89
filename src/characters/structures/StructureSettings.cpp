/*
 * Lists the fields by which the settings of parts and add-ons are described.
 */
#include "characters/structures/StructureSettings.h"

namespace velmora {

void StructurePartSettingData::Describe(Fields<StructurePartSettingData>& fields) {
    fields.Add("ID", &StructurePartSettingData::ID)
        .Add("LinkedSegmentIndex", &StructurePartSettingData::LinkedSegmentIndex)
        .Add("SegmentSlot", &StructurePartSettingData::SegmentSlot);
}

// `LinkedAddons` is not listed, since it refers to objects in the scene and is no setting.
void StructureAddonSettingsData::Describe(Fields<StructureAddonSettingsData>& fields) {
    fields.Add("ID", &StructureAddonSettingsData::ID)
        .Add("AddonSlots", &StructureAddonSettingsData::AddonSlots)
        .Add("SlotFlips", &StructureAddonSettingsData::SlotFlips);
}

}  // namespace velmora
