#pragma once

#include <map>

#include "engine/animation/Rig.h"
#include "map/rendering/IIndividuallyRecolourable.h"

namespace velmora {

/// A place on the body for one wearable part, made of one slot of the skeleton for each of the part's layers.
class CombinedSkinSlot final : public Asset {
public:
    static constexpr std::string_view BackViewPrefix = "BV";
    static constexpr std::string_view FrontViewPrefix = "FV";
    static constexpr char LeftPrefix = 'L';
    static constexpr char RightPrefix = 'R';

    static void Describe(Fields<CombinedSkinSlot>& fields);

    std::string GetSlotName(std::size_t layer, bool backface) const;
    std::string GetLeftSlotName(std::size_t layer, bool backface) const;
    std::string GetRightSlotName(std::size_t layer, bool backface) const;
    /// Where a layer is drawn: in a left and a right slot, or in just one.
    const std::vector<std::string>& GetSlotNames(std::size_t layer, bool backface) const;

    AssetRef<Rig> DataAsset;
    std::vector<std::string> Slots;
    bool CanBeEmpty = true;
    /// Whether the names begin with a view.
    bool HasFacing = false;
    /// Whether the third piece of a name may begin with a side, as in "FV-Arm-R1".
    bool HasDoubleParts = false;
    bool CanOpenCharacterEditor = false;
    /// For a part that is worn without colours of its own.
    ColoursByGroupType BaseColours;

private:
    std::string SwapSide(std::string name, char from, char to) const;

    /// By layer and view. Every walker asks for them whenever it turns round.
    mutable std::map<std::pair<std::size_t, bool>, std::vector<std::string>> _slotNames;
};

}  // namespace velmora
