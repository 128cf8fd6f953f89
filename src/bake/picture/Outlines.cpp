#include "bake/picture/Outlines.h"

#include <set>

#include <glm/geometric.hpp>

namespace velmora::bake {

namespace {

constexpr int HALF_OPAQUE = 128;
constexpr int SPECK_PIXELS = 64;
constexpr size_t MIN_POINTS = 4;
constexpr size_t MAX_POINTS = 48;
constexpr float TOLERANCE_PIXELS = 1.5f;

enum class ECell : uint8_t { Unknown, Outside, Traced };

/// What is known of each pixel of a picture and of a ring around it.
class Cells {
public:
    explicit Cells(glm::ivec2 size) : _size(size), _cells(static_cast<size_t>(size.x + 2) * (size.y + 2)) {}

    ECell& operator[](glm::ivec2 at) { return _cells[static_cast<size_t>(at.y + 1) * (_size.x + 2) + at.x + 1]; }

    /// Marks all unknown cells that can be reached from `start` over those that `admits`, and counts them.
    template <class Admits>
    int Flood(glm::ivec2 start, ECell mark, Admits admits) {
        int count = 0;
        for (std::vector pending{start}; !pending.empty();) {
            const auto at = pending.back();
            pending.pop_back();
            if (at.x < -1 || at.y < -1 || at.x > _size.x || at.y > _size.y) continue;
            if ((*this)[at] != ECell::Unknown || !admits(at)) continue;
            (*this)[at] = mark;
            ++count;
            pending.insert(pending.end(), {{at.x, at.y - 1}, {at.x, at.y + 1}, {at.x - 1, at.y}, {at.x + 1, at.y}});
        }
        return count;
    }

private:
    glm::ivec2 _size;
    std::vector<ECell> _cells;
};

/// Walks round a patch from the top left corner of its first pixel, keeping it on the left hand.
Contour WalkRound(Cells& cells, glm::ivec2 start) {
    Contour corners{start};
    glm::ivec2 heading(0, 1);
    for (auto at = start + heading; at != start; at += heading) {
        const glm::ivec2 left(heading.y, -heading.x);
        const auto isInsideAhead = [&](glm::ivec2 side) {
            return cells[at + (heading + side - 1) / 2] != ECell::Outside;
        };
        if (isInsideAhead(left) && !isInsideAhead(-left)) continue;
        heading = isInsideAhead(left) ? -left : left;
        corners.push_back(at);
    }
    return corners;
}

float DistanceToSegment(glm::vec2 point, glm::vec2 from, glm::vec2 to) {
    const auto along = to - from;
    const float share = glm::dot(point - from, along) / std::max(glm::dot(along, along), 1.0f);
    return glm::distance(point, from + std::clamp(share, 0.0f, 1.0f) * along);
}

/// The corner that strays furthest from the polygon of the kept ones, and by how much.
std::pair<size_t, float> WorstCorner(const Contour& corners, const std::set<size_t>& kept) {
    std::pair<size_t, float> worst{0, 0.0f};
    for (auto from = kept.begin(); from != kept.end(); ++from) {
        const size_t to = std::next(from) == kept.end() ? corners.size() : *std::next(from);
        for (size_t i = *from + 1; i < to; ++i) {
            const float distance = DistanceToSegment(corners[i], corners[*from], corners[to % corners.size()]);
            if (distance > worst.second) worst = {i, distance};
        }
    }
    return worst;
}

Contour Simplify(const Contour& corners) {
    std::set<size_t> kept{0};
    while (kept.size() < MAX_POINTS) {
        const auto [corner, distance] = WorstCorner(corners, kept);
        if (distance <= (kept.size() < MIN_POINTS ? 0.0f : TOLERANCE_PIXELS)) break;
        kept.insert(corner);
    }
    Contour simple;
    for (const size_t corner : kept) simple.push_back(corners[corner]);
    return simple;
}

}  // namespace

std::vector<Contour> TraceOutlines(const Image& image) {
    const auto size = image.Size();
    Cells cells(size);
    // What the outside cannot reach is solid, so holes and the islands in them need no further thought.
    cells.Flood({-1, -1}, ECell::Outside, [&](glm::ivec2 at) {
        return at.x < 0 || at.y < 0 || at.x == size.x || at.y == size.y || image[at].a < HALF_OPAQUE;
    });

    struct Patch {
        glm::ivec2 start;
        int pixels;
    };
    std::vector<Patch> patches;
    ForEachPixel(size, [&](glm::ivec2 at) {
        if (cells[at] != ECell::Unknown) return;
        patches.push_back({at, cells.Flood(at, ECell::Traced, [](glm::ivec2) { return true; })});
    });
    std::ranges::sort(patches, std::greater(), &Patch::pixels);

    std::vector<Contour> outlines;
    for (const auto& patch : patches) {
        if (patch.pixels < SPECK_PIXELS && !outlines.empty()) break;
        outlines.push_back(Simplify(WalkRound(cells, patch.start)));
    }
    return outlines;
}

}  // namespace velmora::bake
