/*
 * Derives the rig slot names of a layer from the names listed in Slots, first swapping the view
 * prefix and then the side letter. GetSlotNames keeps its result for each layer and view, so later
 * changes to the slot's fields don't reach names already built.
 */
#include "characters/skin/CombinedSkinSlot.h"

namespace velmora {

void CombinedSkinSlot::Describe(Fields<CombinedSkinSlot>& fields) {
    fields.Add("DataAsset", &CombinedSkinSlot::DataAsset)
        .Add("Slots", &CombinedSkinSlot::Slots)
        .Add("CanBeEmpty", &CombinedSkinSlot::CanBeEmpty)
        .Add("HasFacing", &CombinedSkinSlot::HasFacing)
        .Add("HasDoubleParts", &CombinedSkinSlot::HasDoubleParts)
        .Add("CanOpenCharacterEditor", &CombinedSkinSlot::CanOpenCharacterEditor)
        .Add("BaseColours", &CombinedSkinSlot::BaseColours);
}

std::string CombinedSkinSlot::GetSlotName(std::size_t layer, bool backface) const {
    std::string name = Slots.at(layer);
    const std::string_view otherView = backface ? FrontViewPrefix : BackViewPrefix;
    // Only a name with the opposite view's prefix is rewritten; names without it serve both views.
    if (HasFacing && name.starts_with(otherView)) {
        name.replace(0, otherView.size(), backface ? BackViewPrefix : FrontViewPrefix);
    }
    return name;
}

std::string CombinedSkinSlot::GetLeftSlotName(std::size_t layer, bool backface) const {
    return SwapSide(GetSlotName(layer, backface), RightPrefix, LeftPrefix);
}

std::string CombinedSkinSlot::GetRightSlotName(std::size_t layer, bool backface) const {
    return SwapSide(GetSlotName(layer, backface), LeftPrefix, RightPrefix);
}

const std::vector<std::string>& CombinedSkinSlot::GetSlotNames(std::size_t layer, bool backface) const {
    std::vector<std::string>& names = _slotNames[{layer, backface}];
    if (!names.empty()) return names;
    names = {GetLeftSlotName(layer, backface), GetRightSlotName(layer, backface)};
    // Left and right agree when the name has no side to swap. One is dropped so that callers don't
    // handle the same slot twice.
    if (names.front() == names.back()) names.pop_back();
    return names;
}

std::string CombinedSkinSlot::SwapSide(std::string name, char from, char to) const {
    if (!HasDoubleParts) return name;
    const auto nextPiece = [&](std::string::iterator piece) {
        const auto dash = std::find(piece, name.end(), '-');
        return dash == name.end() ? dash : dash + 1;
    };
    // The side is the first letter of the third piece between dashes. From L to R, "A-B-LL-L"
    // becomes "A-B-RR-L": the replacement stops at the next dash. Names with fewer than three
    // pieces come back unchanged.
    const auto third = nextPiece(nextPiece(name.begin()));
    if (third != name.end() && *third == from) std::replace(third, nextPiece(third), from, to);
    return name;
}

}  // namespace velmora
