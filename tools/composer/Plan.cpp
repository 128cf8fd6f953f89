/*
 * Answers questions about a plan that has been read: what ground lies at a point, and what an
 * item's options say. Options are kept as text and only parsed when asked for, so a bad number
 * shows up at its first use.
 */
#include "composer/Plan.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/storage/SerializationHelper.h"

namespace velmora {
namespace {

float DistanceToStretch(Vec2 point, Vec2 from, Vec2 to) {
    const Vec2 stretch = to - from;
    // For a stretch from 0,0 to 4,0 and the point 1,2 the share is 4 / 16, so the nearest place is
    // 1,0 and the distance 2.
    return glm::distance(point, Lerp(from, to, glm::dot(point - from, stretch) / glm::dot(stretch, stretch)));
}

}  // namespace

bool Plan::Patch::Contains(Vec2 point) const {
    if (width > 0) {
        for (std::size_t end = 1; end < points.size(); ++end) {
            if (DistanceToStretch(point, points[end - 1], points[end]) <= width / 2) return true;
        }
        return false;
    }
    // Counts the edges to the right of the point, starting with the one that closes the outline;
    // an odd count means inside. Treating equal heights as below keeps a shared corner from being
    // counted twice.
    bool isInside = false;
    Vec2 from = points.back();
    for (const Vec2& to : points) {
        const bool crosses = (from.y > point.y) != (to.y > point.y);
        if (crosses && point.x < Lerp(from.x, to.x, InverseLerp(from.y, to.y, point.y))) isInside = !isInside;
        from = to;
    }
    return isInside;
}

Box Plan::Patch::Bounds() const {
    Box bounds{points.front(), points.front()};
    for (const Vec2& point : points) bounds = bounds.Including(point);
    return bounds.Grown(Vec2(width / 2));
}

void Plan::Item::Fail(std::string_view problem) const {
    throw std::runtime_error(
        fmt::format("{}: {} at {:.2f} {:.2f}: {}", source, thing, position.x, position.y, problem));
}

std::optional<float> Plan::Item::Number(const std::string& option) const {
    const std::string* text = options.Find(option);
    const std::optional<float> number = text ? SerializationHelper::TryParseFloat(*text) : std::nullopt;
    // An absent option is fine and gives nothing, but one that is present must parse.
    if (text && !number) Fail(fmt::format("{} needs a number", option));
    return number;
}

std::vector<std::string> Plan::Item::List(const std::string& option) const {
    const std::string* text = options.Find(option);
    if (!text) return {};
    const TextParts entries = SerializationHelper::Split(*text, ',');
    return {entries.begin(), entries.end()};
}

const std::string& Plan::GroundAt(Vec2 point) const {
    const Patch* top = nullptr;
    for (const Patch& patch : patches) {
        // Of equal layers the later patch wins.
        if ((!top || patch.layer >= top->layer) && patch.Contains(point)) top = &patch;
    }
    return top ? top->colour : background;
}

}  // namespace velmora
