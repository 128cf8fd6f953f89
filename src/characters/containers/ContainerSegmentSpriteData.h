#pragma once

#include <memory>

#include "characters/containers/ContainerEnums.h"
#include "engine/render/SpriteRenderer.h"
#include "map/rendering/IIndividuallyRecolourable.h"
#include "map/rendering/SpriteReference.h"

namespace velmora {

/// The sprites of one part of a segment. Its three lists run in parallel.
struct SegmentReferenceData {
    Ref<SceneObject> LinkedChild;
    std::vector<SpriteReference> SpriteRefs;
    std::vector<Ref<SpriteRenderer>> SpriteRenderers;
    std::vector<EColourGroupType> ColourGroups;
};

/// The sprites and colours of one segment. A template gives only the colours and the groups, and the rest is adopted
/// from its objects.
struct ContainerSegmentSpriteData {
    static constexpr std::string_view CLOSED_NAME = "Closed";
    static constexpr std::string_view CLOSED_FRONT_NAME = "ClosedFront";
    static constexpr std::string_view OPEN_BACK_NAME = "OpenedBack";
    static constexpr std::string_view OPEN_FRONT_NAME = "OpenedFront";
    static constexpr std::string_view REGULAR_OPEN_ADDITIONS_NAME = "RegularOpenAdditions";
    static constexpr std::string_view SPECIAL_OPEN_ADDITIONS_NAME = "SpecialOpenAdditions";

    static void Describe(Fields<ContainerSegmentSpriteData>& fields);
    static std::string_view NameOf(EContainerSegmentElement element);

    SegmentReferenceData& operator[](EContainerSegmentElement element) { return Parts[element]; }
    const SegmentReferenceData& operator[](EContainerSegmentElement element) const { return Parts[element]; }

    /// Takes the parts below that object, and the renderers below those, as its own.
    void Adopt(SceneObject& segmentObject);
    /// Makes the objects for one more sprite.
    SpriteRenderer& AddSprite(EContainerSegmentElement element, SpriteReference sprite, Vec3 position,
                              EColourGroupType group);

    /// White for a group that it lacks.
    Colour ColourOf(EColourGroupType group) const { return Colours->ValueOr(group, Colour::WHITE); }
    /// The group that has this colour, or else a new one. Sprites were once saved with a colour and no group.
    EColourGroupType GroupForLegacyColour(const Colour& colour);
    /// Calls the visitor with each renderer and its colour group.
    void ForEachSprite(const auto& visit) const {
        for (const SegmentReferenceData& part : Parts) {
            for (std::size_t index = 0; index < part.SpriteRenderers.size(); ++index) {
                visit(*part.SpriteRenderers[index], part.ColourGroups[index]);
            }
        }
    }

    Ref<SceneObject> LinkedChild;
    /// Shared with the structure editor, which keeps a storey's colours while its parts are replaced.
    std::shared_ptr<ColoursByGroupType> Colours = std::make_shared<ColoursByGroupType>();
    PerSegmentElement<SegmentReferenceData> Parts;

private:
    void SetColours(const ColoursByGroupType& colours) { *Colours = colours; }
    void SetColourGroups(const OrderedMap<EContainerSegmentElement, std::vector<EColourGroupType>>& groups);
};

}  // namespace velmora
