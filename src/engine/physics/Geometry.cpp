/*
 * Thins out open lines of points and, for closed paths, tells whether they enclose an area and how
 * near two of them come. The path tests walk over segments, the last of which leads from the final
 * point back to the first. Nearness is settled by a point-in-path test and then by comparing edge
 * with edge. Nothing is kept between calls.
 */
#include "engine/physics/Geometry.h"

namespace velmora::inline engine {
namespace {

constexpr float SMALLEST_AREA = 1e-6f;

struct Segment {
    /// Positive to the left of the segment: twice the area of the triangle that the point makes with it.
    float Side(Vec2 point) const { return (to.x - from.x) * (point.y - from.y) - (to.y - from.y) * (point.x - from.x); }

    // An end exactly on the line gives 0 and does not count; `DistanceTo` finds such a touch
    // through its end distances.
    bool Separates(const Segment& other) const { return Side(other.from) * Side(other.to) < 0; }

    float DistanceTo(Vec2 point) const {
        const float squaredLength = glm::dot(to - from, to - from);
        // A segment without length would divide by zero, so it counts as its starting point.
        const float along = squaredLength > 0 ? glm::dot(point - from, to - from) / squaredLength : 0;
        return glm::distance(point, Lerp(from, to, along));
    }

    float DistanceTo(const Segment& other) const {
        if (Separates(other) && other.Separates(*this)) return 0;
        // Segments that do not cross are nearest at an end of one of them.
        return std::min({DistanceTo(other.from), DistanceTo(other.to), other.DistanceTo(from), other.DistanceTo(to)});
    }

    Box Bounds() const { return Box::Between(from, to); }

    Vec2 from;
    Vec2 to;
};

Segment EdgeOf(std::span<const Vec2> path, std::size_t index) {
    return {path[index], path[index + 1 == path.size() ? 0 : index + 1]};
}

bool Encloses(std::span<const Vec2> path, Vec2 point) {
    int windings = 0;
    for (std::size_t index = 0; index < path.size(); ++index) {
        const Segment edge = EdgeOf(path, index);
        // An edge owns its lower end but not its upper one, so a corner between two rising edges
        // counts once and a level edge not at all.
        if (edge.from.y <= point.y && edge.to.y > point.y && edge.Side(point) > 0) ++windings;
        if (edge.from.y > point.y && edge.to.y <= point.y && edge.Side(point) < 0) --windings;
    }
    return windings != 0;
}

bool IsEdgeWithin(float distance, const Segment& edge, std::span<const Vec2> path) {
    const Box reach = edge.Bounds().Grown(Vec2(distance));
    for (std::size_t index = 0; index < path.size(); ++index) {
        const Segment other = EdgeOf(path, index);
        if (reach.Overlaps(other.Bounds()) && edge.DistanceTo(other) <= distance) return true;
    }
    return false;
}

/// Of the points between two others, the one that strays furthest, if any does so by more than the tolerance.
std::optional<std::size_t> FindOutlier(std::span<const Vec2> points, std::size_t first, std::size_t last,
                                       float tolerance) {
    const Segment chord{points[first], points[last]};
    std::optional<std::size_t> outlier;
    // Starting from the tolerance drops a point that strays by exactly that much.
    float furthest = tolerance;
    for (std::size_t index = first + 1; index < last; ++index) {
        if (const float distance = chord.DistanceTo(points[index]); distance > furthest) {
            furthest = distance;
            outlier = index;
        }
    }
    return outlier;
}

}  // namespace

std::vector<Vec2> SimplifyOutline(std::span<const Vec2> points, float tolerance) {
    if (points.size() < 3) return {points.begin(), points.end()};

    std::vector<Vec2> kept{points.front()};
    // A stack of ends still to reach, the nearest on top. With a tolerance of 1, (0,0) (1,0) (2,3)
    // (3,0) (4,0) splits at (2,3) and keeps that and both ends.
    std::vector<std::size_t> ahead{points.size() - 1};
    for (std::size_t reached = 0; !ahead.empty();) {
        if (const std::optional<std::size_t> outlier = FindOutlier(points, reached, ahead.back(), tolerance)) {
            ahead.push_back(*outlier);
            continue;
        }
        reached = ahead.back();
        ahead.pop_back();
        kept.push_back(points[reached]);
    }
    return kept;
}

bool EnclosesAnArea(std::span<const Vec2> path) {
    // Without their signs, or the two halves of a figure of eight would cancel out.
    float area = 0;
    for (std::size_t index = 1; index + 1 < path.size(); ++index)
        area += std::abs(EdgeOf(path, index).Side(path[0])) / 2;
    return area >= SMALLEST_AREA;
}

bool ArePathsWithin(float distance, std::span<const Vec2> first, std::span<const Vec2> second) {
    // One point of each is enough: a path lying wholly inside the other has no edge that need come
    // near, and any other overlap makes edges cross.
    if (Encloses(first, second.front()) || Encloses(second, first.front())) return true;
    for (std::size_t index = 0; index < first.size(); ++index) {
        if (IsEdgeWithin(distance, EdgeOf(first, index), second)) return true;
    }
    return false;
}

}  // namespace velmora::inline engine
