#include "characters/containers/ContainerOutlines.h"

#include "core/storage/SerializationHelper.h"
#include "core/util/Log.h"
#include "engine/physics/PolygonCollider.h"

namespace velmora::ContainerOutlines {
namespace {

using namespace SerializationHelper;

constexpr char ITEM_SEPARATOR = '@';
constexpr char PART_END = '>';
/// An empty item stands between the states and the segments.
constexpr std::size_t FIRST_SEGMENT_ITEM = 3;

std::string WritePoints(const SceneObject& object) {
    std::string text;
    for (const Vec2& point : Of(object)) {
        Append(text, point);
        text += VARIABLE_SEPARATOR;
    }
    return text;
}

std::string WriteParts(const ContainerSegment& segment) {
    using enum EContainerSegmentElement;
    std::string text;
    for (const auto element :
         {Closed, ClosedFront, OpenedBack, OpenedFront, RegularOpenAdditions, SpecialOpenAdditions}) {
        const std::string points = segment.Child(element) ? WritePoints(*segment.Child(element)) : "";
        if (!points.empty()) text += Join(VARIABLE_SEPARATOR, element, points) + PART_END;
    }
    return text;
}

template <class T>
std::vector<T> ReadList(std::string_view text) {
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
        if (numberEnd == std::string_view::npos) continue;
        const int number = Deserialize<int>(piece.substr(0, numberEnd));
        const bool isKnown = number >= 0 && number < std::ssize(SEGMENT_ELEMENTS);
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
    if (points.empty()) return;
    std::ranges::transform(points, points.begin(), change);
    object.GetComponent<PolygonCollider>()->SetPath(0, std::move(points));
}

std::string Write(const SceneObject& container, const std::vector<Ref<ContainerSegment>>& segments) {
    std::string states;
    std::string parts;
    for (const Ref<ContainerSegment>& segment : segments) {
        if (!states.empty()) states += VARIABLE_SEPARATOR;
        states += Serialize(segment->State());
        parts += ITEM_SEPARATOR + WriteParts(*segment);
    }
    return Join(ITEM_SEPARATOR, WritePoints(container), states, parts);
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
    for (std::size_t index = 0; index < segments.size() && index + FIRST_SEGMENT_ITEM < items.size(); ++index) {
        ReadParts(items[index + FIRST_SEGMENT_ITEM], *segments[index]);
    }
    return ReadList<EContainerState>(items[1]);
}

}  // namespace velmora::ContainerOutlines
