// The colours of a `ContainerSpriteSub`, and what its previews need.

#include "characters/containers/ContainerSpriteSub.h"

namespace velmora {
namespace {

// `GetAsSpriteData` lists its layers in this order, so a segment's `ClosedFront` sprites come
// before its `Closed` ones.
constexpr EContainerSegmentElement CLOSED_PARTS[] = {EContainerSegmentElement::ClosedFront,
                                                     EContainerSegmentElement::Closed};

bool Uses(const SegmentReferenceData& part, EColourGroupType group) {
    return std::ranges::find(part.ColourGroups, group) != part.ColourGroups.end();
}

}  // namespace

// Reads the colour tables, not the sprites, and leaves out groups that come before `Primary` in
// the enum. The set keeps one entry for a group that several segments share.
std::vector<EColourGroupType> ContainerSpriteSub::GetColourGroups() const {
    OrderedSet<EColourGroupType> groups;
    for (const ContainerSegmentSpriteData& segment : SegmentedSpriteData) {
        for (const auto& [group, colour] : *segment.Colours) {
            if (group >= EColourGroupType::Primary) groups.Add(group);
        }
    }
    // Beyond the limit the list is empty, not cut short: three groups are returned as they are,
    // four give none, and `IsPresentlyRecolourable` is then false.
    if (groups.size() > RECOLOURABLE_COLOUR_LIMIT) return {};
    return {groups.begin(), groups.end()};
}

// Measures every segment against the colour that `GetColourFor` finds first. A segment without the
// group passes, since `ValueOr` hands back the colour it is compared with. With Primary red in
// segment 0, absent in 1 and blue in 2, segment 2 makes the answer false. The check for an empty
// list is needed because `all_of` is true for no groups.
bool ContainerSpriteSub::IsPresentlyRecolourable() const {
    const std::vector<EColourGroupType> groups = GetColourGroups();
    return !groups.empty() && std::ranges::all_of(groups, [&](EColourGroupType group) {
        const Colour colour = GetColourFor(group);
        return std::ranges::all_of(SegmentedSpriteData, [&](const ContainerSegmentSpriteData& segment) {
            return segment.Colours->ValueOr(group, colour) == colour;
        });
    });
}

Colour ContainerSpriteSub::GetColourFor(EColourGroupType group) const {
    for (const ContainerSegmentSpriteData& segment : SegmentedSpriteData) {
        if (const Colour* colour = segment.Colours->Find(group)) return *colour;
    }
    return Colour::WHITE;
}

// Goes through the overload for one segment, so `_onRecoloured` is raised once for each segment
// that has the group, not once for the whole call.
void ContainerSpriteSub::SetColourFor(EColourGroupType group, Colour colour) {
    for (int index = 0; HasSegment(index); ++index) SetColourFor(colour, index, group);
}

// Recolours a group that the segment's table already has. It adds no entry, and a missing group or
// segment ends it before the event.
void ContainerSpriteSub::SetColourFor(Colour colour, int segmentIndex, EColourGroupType group) {
    Colour* stored = HasSegment(segmentIndex) ? SegmentedSpriteData[segmentIndex].Colours->Find(group) : nullptr;
    if (!stored) return;
    *stored = colour;
    // Without the selection's tint, so that the player sees the very colour that was picked.
    SegmentedSpriteData[segmentIndex].ForEachSprite([&](SpriteRenderer& renderer, EColourGroupType groupOfSprite) {
        if (groupOfSprite == group) renderer.SetTint(colour);
    });
    _onRecoloured.Raise(group, colour);
}

// A missing segment gives a fresh, empty table, so the caller gets no null, but what is written to
// that table reaches no segment.
std::shared_ptr<ColoursByGroupType> ContainerSpriteSub::GetColoursFor(int index) const {
    return HasSegment(index) ? SegmentedSpriteData[index].Colours : std::make_shared<ColoursByGroupType>();
}

// Goes by the groups of the sprites, so a colour that stands in the table without a sprite in the
// chosen parts does not count.
bool ContainerSpriteSub::HasColourDataFor(int index, EColourGroupType group, EContainerDataReplacementMode mode) const {
    return HasSegment(index) && std::ranges::any_of(SEGMENT_ELEMENTS, [&](EContainerSegmentElement element) {
               return IsSegmentInReplacementMode(element, mode) && Uses(SegmentedSpriteData[index][element], group);
           });
}

// Looks through all parts of the segment, so they must be in place before the call, or the colours
// of a part still to come are lost.
void ContainerSpriteSub::CleanseColourGroups(ContainerSegmentSpriteData& segmentData) {
    segmentData.Colours->RemoveIf([&](const auto& entry) {
        return std::ranges::none_of(segmentData.Parts, [&](const auto& part) { return Uses(part, entry.first); });
    });
}

Box ContainerSpriteSub::ClosedFrame() const {
    Box frame = GetBounds();
    for (const ContainerSegmentSpriteData& segment : SegmentedSpriteData) {
        for (const EContainerSegmentElement element : CLOSED_PARTS) {
            for (const SpriteRenderer* renderer : segment[element].SpriteRenderers) {
                // The closed look of a segment that stands open does not widen the picture.
                if (!renderer->Object().IsActive()) continue;
                // An empty frame is replaced by the first bounds instead of being widened, so that
                // it adds no point of its own.
                frame = frame.IsEmpty() ? renderer->Bounds() : frame.Including(renderer->Bounds());
            }
        }
    }
    // The centre becomes relative to the object, to match the local positions it is subtracted
    // from. A centre at (12, 5) with the object at (10, 5) gives (2, 0).
    return Box::Around(frame.Centre() - Vec2(Position()), frame.Size());
}

std::vector<LayeredSubSpriteData> ContainerSpriteSub::GetAsSpriteData() const {
    const Box frame = ClosedFrame();
    std::vector<LayeredSubSpriteData> layers;
    for (const ContainerSegmentSpriteData& segment : SegmentedSpriteData) {
        for (const EContainerSegmentElement element : CLOSED_PARTS) {
            const SegmentReferenceData& part = segment[element];
            // Renderers and colour groups are parallel lists: the same index must mean the same
            // sprite in both.
            for (std::size_t index = 0; index < part.SpriteRenderers.size(); ++index) {
                const SpriteRenderer& renderer = *part.SpriteRenderers[index];
                const EColourGroupType group = part.ColourGroups[index];
                layers.push_back({renderer.CurrentSprite(), renderer.Object().LocalPosition() - Vec3(frame.Centre(), 0),
                                  segment.ColourOf(group), group, _isFlipped});
            }
        }
    }
    layers.push_back({nullptr, Vec3(frame.Size(), 0), Colour::WHITE, EColourGroupType::Invalid, _isFlipped});
    return layers;
}

}  // namespace velmora
