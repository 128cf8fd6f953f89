/*
 * Builds one cell's part of a patch from the cells around it. AddTo walks the four sides
 * anticlockwise, asks EndOfSide where each one starts and ends, bends the sides that face a
 * different cell and fills the outline as a fan. All of this happens in lattice units around the
 * cell's centre, and _toLocal places the result.
 */
#include "engine/render/tiles/TileShape.h"

namespace velmora::inline engine {
namespace {

constexpr Vec2i SIDES[] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};
constexpr int CURVE_SEGMENTS = 5;
constexpr float STRAIGHT_ENOUGH = 1e-4f;

/// A parabola from one point to another, drawn towards a third.
struct Bend {
    Bend(Vec2 from, Vec2 control, Vec2 to) {
        // When the three points nearly line up, a single segment is enough.
        const bool isStraight = std::abs(SideOf({}, control - from, to - from)) < STRAIGHT_ENOUGH;
        segments = isStraight ? 1 : CURVE_SEGMENTS;
        for (int index = 0; index <= segments; ++index) {
            const float fraction = static_cast<float>(index) / static_cast<float>(segments);
            const Vec2 near = Lerp(from, control, fraction);
            const Vec2 far = Lerp(control, to, fraction);
            points[index] = {Lerp(near, far, fraction), NormalTo(far - near)};
        }
    }

    // Only the first segments + 1 points are filled in.
    std::span<const LinePoint> Points() const { return std::span(points).first(segments + 1); }

    std::array<LinePoint, CURVE_SEGMENTS + 1> points;
    int segments;
};

}  // namespace

bool TileShape::IsInterior() const {
    return std::ranges::all_of(_cells, [&](const auto& row) {
        return std::ranges::all_of(row, [&](const TileCell* cell) { return *cell == At({}); });
    });
}

void TileShape::AddTo(Mesh& fill, Mesh& ink, float pixelWidth) const {
    const TileCell& own = At({});
    std::array<Vec2, std::size(SIDES) * (CURVE_SEGMENTS + 1)> outline;
    std::size_t count = 0;
    const auto add = [&](Vec2 point) {
        // Neighbouring sides often share an end, which is then added once.
        if (count == 0 || outline[count - 1] != point) outline[count++] = point;
    };
    for (const Vec2i& out : SIDES) {
        const Vec2i along(-out.y, out.x);
        const Vec2 from = _toLocal.Point(EndOfSide(out, -along));
        const Vec2 to = _toLocal.Point(EndOfSide(out, along));
        if (At(out) == own) {
            add(from);
            add(to);
            continue;
        }
        // The curve is drawn towards the middle of the side. For the right side with ends pulled
        // in to (0.25, -0.25) and (0.25, 0.25), that is (0.5, 0), so the edge bulges outwards.
        const Bend bend(from, _toLocal.Point(Vec2(out) * 0.5f), to);
        for (const LinePoint& point : bend.Points()) add(point.position);
        if (InksSide(out)) ink.AddLine(bend.Points(), own.tile->InkWidth(), pixelWidth, own.tile->Ink());
    }
    fill.AddFan(_toLocal.origin, std::span(outline).first(count), Rgba::From(own.tint));
}

Vec2 TileShape::EndOfSide(Vec2i out, Vec2i along) const {
    const Vec2i own;
    const Vec2i across = out + along;
    const Vec2 corner = Vec2(across) * 0.5f;
    // Halfway from the corner to a cell's centre. For the corner (0.5, 0.5), the cell (1, 0) gives
    // (0.75, 0.25), and the own cell gives (0.25, 0.25).
    const auto towards = [&](Vec2i cell) { return (corner + Vec2(cell)) * 0.5f; };

    // Like cells that touch only at this corner are joined. Of two such pairs, paint wins, and then the level pair.
    const bool isOwnPair = At(own) == At(across);
    const bool isOtherPair = At(out) == At(along);
    // The level pair is the one whose x and y steps differ in sign, since x runs up to the right
    // and y up to the left.
    const bool ownPairWins = !At(out).tile || across.x != across.y;
    if (isOwnPair && (!isOtherPair || ownPairWins)) {
        // The end moves out into the neighbour, which widens the bridge to the diagonal cell.
        if (At(out) != At(own)) return towards(out);
        return At(along) != At(own) ? towards(along) : corner;
    }
    if (isOtherPair) {
        // The other two cells are joined across the corner, so this one draws back.
        if (At(own) != At(out)) return towards(own);
        return At(across) != At(out) ? towards(across) : corner;
    }

    // Where several tints meet the edge of the paint, that edge is the line to keep straight.
    const std::array others{out, along, across};
    const auto isEmpty = [&](Vec2i cell) { return !At(cell).tile; };
    // With exactly one empty cell among the others, the end leans towards it; otherwise it stays
    // on the corner.
    return std::ranges::count_if(others, isEmpty) == 1 ? towards(*std::ranges::find_if(others, isEmpty)) : corner;
}

}  // namespace velmora::inline engine
