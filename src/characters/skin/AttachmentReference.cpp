/*
 * Puts one wearable part on a skeleton and tints it, layer by layer. OnLoaded first fills in what
 * content left out, so that the other methods can rely on a rig, skin names found on it where
 * possible, and one colour group for each layer of the slot. Apply sets the skin and shows its
 * attachments, while the SetColour overloads choose layers by group and leave the tinting to
 * TintLayer.
 */
#include "characters/skin/AttachmentReference.h"

#include "core/util/Log.h"
#include "engine/animation/Skeleton.h"
#include "map/rendering/PredefinedColours.h"

namespace velmora {
namespace {

// An exact name is kept. Otherwise the first skin whose name ends with the given text replaces it,
// so "hat" can become "head/hat"; with no match the text stays as it was.
void CompleteSkinName(std::string& name, const Rig& rig) {
    if (rig.FindSkin(name)) return;
    const auto fits = [&](const auto& entry) { return entry.first.ends_with(name); };
    if (const auto found = std::ranges::find_if(rig.Skins(), fits); found != rig.Skins().end()) name = found->first;
}

}  // namespace

void AttachmentReference::Describe(Fields<AttachmentReference>& fields) {
    fields.Add("Name", &AttachmentReference::Name)
        .Add("DataAsset", &AttachmentReference::DataAsset)
        .Add("Colours", &AttachmentReference::Colours)
        .Add("Skin", &AttachmentReference::Skin)
        .Add("BackSkin", &AttachmentReference::BackSkin)
        .Add("IsBaseSkin", &AttachmentReference::IsBaseSkin)
        .Add("MovementSpeed", &AttachmentReference::MovementSpeed)
        .Add("ColliderSize", &AttachmentReference::ColliderSize)
        .Add("ColliderOffset", &AttachmentReference::ColliderOffset)
        .Add("Slot", &AttachmentReference::Slot)
        .Add("SubCategory", &AttachmentReference::SubCategory)
        .Add("DisallowedTypePerSlot", &AttachmentReference::DisallowedTypePerSlot);
}

void AttachmentReference::OnLoaded() {
    // The rig has to be settled first, because both skin names are completed against it, and
    // DrawnGroupOf then looks those completed names up. Slot is read without a check, so each part
    // needs one.
    if (!DataAsset) DataAsset = Slot->DataAsset;
    CompleteSkinName(Skin, *DataAsset);
    CompleteSkinName(BackSkin, *DataAsset);
    if (Colours.empty()) {
        for (std::size_t layer = 0; layer < Slot->Slots.size(); ++layer) Colours.push_back(DrawnGroupOf(layer));
    }
    // A list from content may have the wrong length. With three layers and only Secondary given,
    // the result is Secondary, Primary, Primary; surplus entries are cut, so that an index into
    // Colours is also a valid layer.
    Colours.resize(Slot->Slots.size(), EColourGroupType::Primary);
}

// Being drawn in one of the two views is enough. An attachment counts when it sits in the skin
// under the same name as its slot, which is also how Apply shows it.
EColourGroupType AttachmentReference::DrawnGroupOf(std::size_t layer) const {
    const auto isDrawn = [&](bool backface) {
        const std::string name = Slot->GetSlotName(layer, backface);
        const RigSkin* skin = DataAsset->FindSkin(backface ? BackSkin : Skin);
        const std::optional<int> slot = DataAsset->FindSlot(name);
        return skin && slot && skin->Find(*slot, name);
    };
    const std::string& name = Slot->Slots[layer];
    if (!isDrawn(false) && !isDrawn(true)) return EColourGroupType::NotColourable;
    // The tint is read from the last character of the layer's name as listed in the slot: 1 gives
    // Primary, 2 gives Secondary, and other endings can't be coloured.
    if (name.ends_with('1')) return EColourGroupType::Primary;
    return name.ends_with('2') ? EColourGroupType::Secondary : EColourGroupType::NotColourable;
}

// NotColourable is not filtered out, so it appears in the result when a layer has it.
std::vector<EColourGroupType> AttachmentReference::UniqueColourGroups() const {
    OrderedSet<EColourGroupType> groups;
    for (const EColourGroupType group : Colours) groups.Add(group);
    return {groups.begin(), groups.end()};
}

bool AttachmentReference::HasColourDataFor(EColourGroupType group) const {
    return std::ranges::find(Colours, group) != Colours.end();
}

void AttachmentReference::Apply(Skeleton& skeleton, bool useBaseSkin, bool backface) const {
    const AssetRef<Rig>& rig = skeleton.OwnRig();
    if (!rig) return;

    // Joining needs a skin to join. Without one the warning is logged and the part is still
    // applied, in the way a base part would be.
    const bool overCurrent = useBaseSkin && skeleton.CurrentSkin();
    if (useBaseSkin && !overCurrent) {
        Log::PostLog(ESeverity::Warning,
                     "{0}, There's no skin yet on the skeleton, either you forgot to add the base skin as the first "
                     "entry on the skin sub OR you forgot to set the base attachment as BaseSkin",
                     AssetName());
    }

    const std::string& skinName = backface ? BackSkin : Skin;
    // The skin is looked up on the skeleton's own rig, not on DataAsset, so a name completed at
    // loading must exist there too. If it doesn't, the skeleton is left unchanged.
    const RigSkin* skin = rig->FindSkin(skinName);
    if (!skin) {
        return Log::PostLog(ESeverity::Warning, "Unable to find skin {0} on skeleton data {1}", skinName,
                            rig->AssetName());
    }
    // In place, since every walker that turns round dresses again.
    skeleton.SetSkin(AssetName(), overCurrent, *skin);

    for (std::size_t layer = 0; layer < Slot->Slots.size(); ++layer) {
        for (const std::string& slot : Slot->GetSlotNames(layer, backface)) skeleton.Show(slot, slot);
    }
    if (IsBaseSkin) skeleton.ResetSlots();
}

void AttachmentReference::SetColour(Skeleton& skeleton, const ColoursByGroupType& colours, bool backface) const {
    for (std::size_t layer = 0; layer < Colours.size(); ++layer) {
        const Colour* colour = colours.Find(Colours[layer]);
        // A layer whose group has no entry in the given colours is passed over and keeps its
        // present tint.
        if (colour && Colours[layer] > EColourGroupType::NotColourable) TintLayer(skeleton, layer, *colour, backface);
    }
}

void AttachmentReference::SetColour(Skeleton& skeleton, const PredefinedColour& predefinedColour,
                                    EColourGroupType group, bool backface) const {
    for (std::size_t layer = 0; layer < Colours.size(); ++layer) {
        if (Colours[layer] == group) TintLayer(skeleton, layer, predefinedColour.Value(), backface);
    }
}

void AttachmentReference::TintLayer(Skeleton& skeleton, std::size_t layer, const Colour& colour, bool backface) const {
    for (const std::string& slot : Slot->GetSlotNames(layer, backface)) skeleton.SetSlotColour(slot, colour);
}

}  // namespace velmora
