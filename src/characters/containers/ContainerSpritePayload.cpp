// How a `ContainerSpriteSub` is saved.

#include "characters/containers/ContainerSegment.h"
#include "characters/containers/ContainerSpriteSub.h"
#include "core/storage/SerializationHelper.h"
#include "core/util/Log.h"
#include "engine/scene/Scene.h"

namespace velmora {
namespace {

using namespace SerializationHelper;

constexpr char SPRITE_FIELD_SEPARATOR = '@';
/// The storeys of a building open one another recursively, so a map may not have any number of them.
constexpr std::size_t MOST_SEGMENTS = 64;

// The empty last argument ends each pair with a separator, so pairs can be strung together.
// `ReadColours` drops the empty field this leaves at the end.
std::string WriteColours(const ContainerSegmentSpriteData& segment) {
    std::string text;
    for (const auto& [group, colour] : *segment.Colours) text += Join(VARIABLE_SEPARATOR, group, colour, "");
    return text;
}

// Each entry starts with a separator and holds element, atlas, position, group and sprite, in that
// order. `ReadSprites` takes the first as a position in `SEGMENT_ELEMENTS`, so reordering that
// list changes what saved maps mean.
std::string WriteSprites(const ContainerSegmentSpriteData& segment) {
    std::string text;
    for (const EContainerSegmentElement element : SEGMENT_ELEMENTS) {
        const SegmentReferenceData& part = segment[element];
        for (std::size_t index = 0; index < part.SpriteRefs.size(); ++index) {
            text += VARIABLE_SEPARATOR;
            text += Join(SPRITE_FIELD_SEPARATOR, element, part.SpriteRefs[index].SavedAtlas(),
                         part.SpriteRenderers[index]->Object().LocalPosition(), part.ColourGroups[index],
                         part.SpriteRefs[index].SavedSprite());
        }
    }
    return text;
}

void ReadColours(std::string_view text, ContainerSegmentSpriteData& segment) {
    TextParts fields = SplitVariables(text);
    std::erase(fields, "");
    // Takes the fields in pairs and ignores an odd one at the end: of five fields, the fifth is
    // not read. If a group occurs twice, its first colour stays.
    for (std::size_t index = 0; index + 1 < fields.size(); index += 2) {
        const auto group = Deserialize<EColourGroupType>(fields[index]);
        if (!segment.Colours->Contains(group)) segment.Colours->Set(group, Deserialize<Colour>(fields[index + 1]));
    }
}

/// In the legacy form a sprite has a colour in place of a group.
void ReadSprites(std::string_view text, ContainerSegmentSpriteData& segment, bool isLegacy) {
    for (const std::string_view entry : SplitVariables(text)) {
        const TextParts fields = Split(entry, SPRITE_FIELD_SEPARATOR);
        // Entries with fewer than four fields get -1 and are skipped, among them the empty one
        // before the leading separator. The fifth field, the sprite, may be absent.
        const int element = fields.size() < 4 ? -1 : Deserialize<int>(fields[0]);
        if (element < 0 || element >= std::ssize(SEGMENT_ELEMENTS)) continue;
        const EColourGroupType group = isLegacy ? segment.GroupForLegacyColour(Deserialize<Colour>(fields[3]))
                                                : Deserialize<EColourGroupType>(fields[3]);
        segment.AddSprite(SEGMENT_ELEMENTS[element],
                          SpriteReference::FromSaved(fields[1], fields.size() > 4 ? fields[4] : ""),
                          Deserialize<Vec3>(fields[2]), group);
    }
}

}  // namespace

// Writes a header of flip and version, then two items for each segment, its colours and its
// sprites. Two segments make five items.
std::string ContainerSpriteSub::Serialize(ESerializationType) {
    std::string text = Join(VARIABLE_SEPARATOR, _isFlipped, CONTAINER_SAVE_VERSION);
    for (const ContainerSegmentSpriteData& segment : SegmentedSpriteData) {
        text += Join(CLASS_SEPARATOR, "", WriteColours(segment), WriteSprites(segment));
    }
    return text;
}

void ContainerSpriteSub::Deserialize(std::string_view data, ESerializationType) {
    if (data.empty()) return;
    const TextParts items = SplitClasses(data);
    if (items.size() < 2) {
        return Log::PostLog(ESeverity::Warning,
                            "Failed to load ContainerSpriteSub, split data length had too few elements! Data: {0}",
                            data);
    }
    // The header's length tells the forms apart: a legacy one is the flip digit alone, while the
    // present one goes on with a separator and the version. The version's value is not looked at.
    const bool isLegacy = items[0].size() <= 1;
    _isFlipped = items[0].substr(0, items[0].find(VARIABLE_SEPARATOR)) == "1";

    for (std::size_t index = 1; index < items.size(); ++index) {
        // Checked before the segment is added, so 64 are accepted and the 65th throws.
        if (SegmentedSpriteData.size() == MOST_SEGMENTS) throw ParseError("A container has too many segments");
        ContainerSegmentSpriteData& segment = SegmentedSpriteData.emplace_back();
        // The name matters: `ContainerSub` finds its segments among the children by it.
        segment.LinkedChild = Scene::CreateObject(std::string(ContainerSegment::OBJECT_NAME), &Object());
        if (isLegacy) {
            segment.Colours->Set(EColourGroupType::NotColourable, Colour::WHITE);
        } else {
            // Steps on to the sprites, so a pass uses two items here and one in the legacy form.
            // With five items, the passes begin at 1 and 3.
            ReadColours(items[index++], segment);
        }
        if (index < items.size()) ReadSprites(items[index], segment, isLegacy);
    }
    // Comes last, as the flip, the tint and the colours read above have to reach renderers that
    // exist only now.
    Refresh();
}

}  // namespace velmora
