#pragma once

#include "characters/structures/StructureEnums.h"
#include "core/assets/Dictionaries.h"

namespace velmora {

class AddonSub;

/// Which variant one part of a building is, and where it goes.
struct StructurePartSettingData {
    static void Describe(Fields<StructurePartSettingData>& fields);

    int ID = 0;
    /// The storey, counted from the ground.
    int LinkedSegmentIndex = 0;
    /// By how much a variant's sprites are moved.
    Vec2 SegmentSlot;
};

/// A building's windows, doors or chimneys.
struct StructureAddonSettingsData {
    static void Describe(Fields<StructureAddonSettingsData>& fields);

    bool IsSlotFlipped(std::size_t slot) const { return slot < SlotFlips.size() && SlotFlips[slot]; }

    /// -1 for none.
    int ID = -1;
    /// From the position of the building while it is not mirrored.
    std::vector<Vec2> AddonSlots;
    std::vector<bool> SlotFlips;
    std::vector<Ref<AddonSub>> LinkedAddons;
};

using StructurePartSettingBySegmentType = SerializableDictionary<EStructureSegmentType, StructurePartSettingData>;
using AddonSettingsByCategory = SerializableDictionary<EStructureAddonCategory, StructureAddonSettingsData>;

}  // namespace velmora
