#pragma once

#include "characters/AssetKeyedDictionary.h"
#include "characters/skin/CombinedSkinSlot.h"
#include "engine/text/Term.h"

namespace velmora {

inline namespace engine {
class Skeleton;
}

class PredefinedColour;

/// Flags by which tabs and conflict rules sort the parts.
enum class EAttachmentSubCategory {
    Small = 1 << 0,
    Medium = 1 << 1,
    Large = 1 << 2,
    Arms = 1 << 5,
    Legs = 1 << 6,
    Hat = 1 << 3,
    Hair = 1 << 4,
    FullBody = 1 << 7,
    UpperBody = 1 << 8,
    LowerBody = 1 << 9,
    FacialHair = 1 << 22,
    Eyewear = 1 << 23,
    Props = 1 << 24,
    Miscellaneous = 1 << 25
};

constexpr EAttachmentSubCategory operator|(EAttachmentSubCategory a, EAttachmentSubCategory b) {
    return static_cast<EAttachmentSubCategory>(static_cast<int>(a) | static_cast<int>(b));
}

constexpr EAttachmentSubCategory operator&(EAttachmentSubCategory a, EAttachmentSubCategory b) {
    return static_cast<EAttachmentSubCategory>(static_cast<int>(a) & static_cast<int>(b));
}

using CombinedSkinSlotToAttachmentTypeDictionary = AssetKeyedDictionary<CombinedSkinSlot, EAttachmentSubCategory>;

/// One wearable part: a body, a hat, a prop.
class AttachmentReference final : public Asset {
public:
    static void Describe(Fields<AttachmentReference>& fields);

    /// The groups of its layers, each once.
    std::vector<EColourGroupType> UniqueColourGroups() const;
    bool HasColourDataFor(EColourGroupType group) const;

    /// With `useBaseSkin` it joins what the skeleton wears, and otherwise takes its place.
    void Apply(Skeleton& skeleton, bool useBaseSkin, bool backface) const;
    void SetColour(Skeleton& skeleton, const ColoursByGroupType& colours, bool backface) const;
    void SetColour(Skeleton& skeleton, const PredefinedColour& predefinedColour, EColourGroupType group,
                   bool backface) const;

    Term Name;
    /// That of its slot, unless content gives one.
    AssetRef<Rig> DataAsset;
    /// The group of each layer. When content leaves it out, it follows from the tints of the drawing.
    std::vector<EColourGroupType> Colours;
    std::string Skin;
    std::string BackSkin;
    /// A body, on which the other parts are worn.
    bool IsBaseSkin = false;
    // These three count only for a character's first part.
    float MovementSpeed = 2;
    Vec2 ColliderSize;
    Vec2 ColliderOffset;
    AssetRef<CombinedSkinSlot> Slot;
    EAttachmentSubCategory SubCategory{};
    /// What may not be worn together with it.
    CombinedSkinSlotToAttachmentTypeDictionary DisallowedTypePerSlot;

private:
    void OnLoaded() override;

    EColourGroupType DrawnGroupOf(std::size_t layer) const;
    void TintLayer(Skeleton& skeleton, std::size_t layer, const Colour& colour, bool backface) const;
};

}  // namespace velmora
