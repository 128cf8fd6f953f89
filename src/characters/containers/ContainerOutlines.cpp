/*
 * Turns the outlines of a container and of its segments' parts into one text and back. Writing
 * joins the base outline, the states and one item per segment; reading splits at the same marks
 * and fills the objects that exist. Segments are matched by their place in the vector, so both
 * directions need the same order. The states are only handed back when read, and entering them is
 * left to the caller.
 */
#include "characters/containers/ContainerOutlines.h"

#include "core/storage/SerializationHelper.h"
#include "core/util/Log.h"
#include "engine/physics/PolygonCollider.h"

namespace velmora::ContainerOutlines {
namespace {

using namespace SerializationHelper;

// With two segments the text is base@states@@parts1@parts2, which splits into five items: 0 is the
// base, 1 the states, 2 is empty, and 3 and 4 are the segments. The part end mark divides the
// parts inside one segment's item.
constexpr char ITEM_SEPARATOR = '@';
constexpr char PART_END = '>';
/// An empty item stands between the states and the segments.
constexpr std::size_t FIRST_SEGMENT_ITEM = 3;

/// Each point followed by the separator, written straight from the collider.
void AppendPoints(std::string& text, const SceneObject& object) {
    const auto* collider = object.GetComponent<PolygonCollider>();
    if (!collider) return;
    for (const Vec2& point : collider->Path(0)) {
        Append(text, point);
        text += VARIABLE_SEPARATOR;
    }
}

/// Each part that has an outline: its number, the separator and its points, then the end of a part.
void AppendParts(std::string& text, const ContainerSegment& segment) {
    using enum EContainerSegmentElement;
    for (const auto element :
         {Closed, ClosedFront, OpenedBack, OpenedFront, RegularOpenAdditions, SpecialOpenAdditions}) {
        const SceneObject* part = segment.Child(element);
        if (!part) continue;
        const std::size_t start = text.size();
        Append(text, element);
        text += VARIABLE_SEPARATOR;
        const std::size_t pointsStart = text.size();
        AppendPoints(text, *part);
        // No points were added, because the part has no collider or an empty path, so the number
        // already written is cut off again and the part leaves no trace in the text.
        if (text.size() == pointsStart) {
            text.resize(start);
        } else {
            text += PART_END;
        }
    }
}

template <class T>
std::vector<T> ReadList(std::string_view text) {
    // Empty fields are skipped, since a list of points ends with a separator and one taken from a
    // part also begins with one.
    std::vector<T> values;
    for (const std::string_view field : SplitVariables(text)) {
        if (!field.empty()) values.push_back(Deserialize<T>(field));
    }
    return values;
}

void ReadPoints(std::string_view text, SceneObject& object) {
    object.GetOrAddComponent<PolygonCollider>()->SetPath(0, ReadList<Vec2>(text));
}

void ReadParts(std::string_view text, const ContainerSegment& segment) {
    for (const std::string_view piece : Split(text, PART_END)) {
        const std::size_t numberEnd = piece.find(VARIABLE_SEPARATOR);
        // A piece without a separator holds no number with points after it, as with an empty piece
        // after the last end mark.
        if (numberEnd == std::string_view::npos) continue;
        const int number = Deserialize<int>(piece.substr(0, numberEnd));
        const bool isKnown = number >= 0 && number < std::ssize(SEGMENT_ELEMENTS);
        // A number outside the table is taken as entry 0, the closed part. The points are cut from
        // the separator on, so their first field is empty and gets dropped.
        if (SceneObject* part = segment.Child(SEGMENT_ELEMENTS[isKnown ? number : 0])) {
            ReadPoints(piece.substr(numberEnd), *part);
        }
    }
}

}  // namespace

std::vector<Vec2> Of(const SceneObject& object) {
    const auto* collider = object.GetComponent<PolygonCollider>();
    if (!collider) return {};
    return {collider->Path(0).begin(), collider->Path(0).end()};
}

void Change(SceneObject& object, const std::function<Vec2(Vec2)>& change) {
    std::vector<Vec2> points = Of(object);
    // No points also covers a missing collider, so the lookup below finds one whenever it is
    // reached.
    if (points.empty()) return;
    std::ranges::transform(points, points.begin(), change);
    object.GetComponent<PolygonCollider>()->SetPath(0, std::move(points));
}

std::string Write(const SceneObject& container, const std::vector<Ref<ContainerSegment>>& segments) {
    std::string text;
    AppendPoints(text, container);
    text += ITEM_SEPARATOR;
    for (const Ref<ContainerSegment>& segment : segments) {
        if (&segment != &segments.front()) text += VARIABLE_SEPARATOR;
        Append(text, segment->State());
    }
    text += ITEM_SEPARATOR;
    for (const Ref<ContainerSegment>& segment : segments) {
        text += ITEM_SEPARATOR;
        AppendParts(text, *segment);
    }
    return text;
}

std::vector<EContainerState> Read(std::string_view text, SceneObject& container,
                                  const std::vector<Ref<ContainerSegment>>& segments) {
    const TextParts items = Split(text, ITEM_SEPARATOR);
    if (items[0].empty()) {
        Log::PostLog(ESeverity::Warning,
                     "Loaded container sub with no collider data specified for base object! (it won't be selectable)");
    } else {
        ReadPoints(items[0], container);
    }
    if (items.size() < 2) return {};

    if (items[1].empty()) Log::PostLog(ESeverity::Warning, "Loaded container sub with no open / closed data!");
    // Stops at the shorter of the two: segments without an item keep their outlines, and surplus
    // items are ignored. Segment 0 reads item 3, segment 1 item 4.
    for (std::size_t index = 0; index < segments.size() && index + FIRST_SEGMENT_ITEM < items.size(); ++index) {
        ReadParts(items[index + FIRST_SEGMENT_ITEM], *segments[index]);
    }
    return ReadList<EContainerState>(items[1]);
}

}  // namespace velmora::ContainerOutlines
