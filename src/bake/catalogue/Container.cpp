/*
 * Sorts a drawing's pieces into segments and builds a container's template and catalogue entry
 * from them. The constructor finds the segments and throws if a piece fits none; afterwards
 * Template and Entry only read them. The closed parts alone give the collider, the targeting slots
 * and the preview, while the template's objects take in every part. The container and its segments
 * keep pointers into the drawing, which must outlive them.
 */
#include "bake/catalogue/Container.h"

#include <algorithm>

#include <fmt/format.h>

namespace velmora::bake {

namespace {

using Json = Listing::Json;
using Points = std::vector<glm::dvec2>;

constexpr std::array CLOSED_PARTS = {"closed-front", "closed"};
/// With more, the game offers none.
constexpr size_t MOST_RECOLOURABLE_TINTS = 3;

bool TurnsLeft(glm::dvec2 a, glm::dvec2 b, glm::dvec2 c) {
    return (b.x - a.x) * (c.y - a.y) > (b.y - a.y) * (c.x - a.x);
}

// Builds the lower half from left to right, then the upper half back again, popping points that
// make no left turn. Points on a straight edge go too: (0,0), (1,0), (2,0), (2,2), (0,2) gives
// (0,0), (2,0), (2,2), (0,2).
Points ConvexHull(Points points) {
    std::ranges::sort(points, {}, [](const glm::dvec2& point) { return std::pair(point.x, point.y); });
    Points hull;
    for (int half = 0; half < 2; ++half) {
        const size_t start = hull.size();
        for (const glm::dvec2& point : points) {
            while (hull.size() >= start + 2 && !TurnsLeft(hull[hull.size() - 2], hull.back(), point)) hull.pop_back();
            hull.push_back(point);
        }
        // The last point of one half is the first of the other, so it would otherwise appear
        // twice.
        hull.pop_back();
        std::ranges::reverse(points);
    }
    return hull;
}

}  // namespace

Container::Container(Place place, Json row, const ArtFile& drawing, const std::set<std::string>& columns)
    : Listing(std::move(place), std::move(row), columns), _drawing(&drawing) {}

Container::Container(Place place, Json row, const ArtFile& drawing)
    : Container(std::move(place), std::move(row), drawing, {"pivot", "sound"}) {
    const SegmentArt only(drawing, [](const std::string& part) { return part; });
    if (!only.IsEmpty()) _segments.push_back(only);
    // Reached with numbered pieces such as "closed-1" and "closed-2". The number comes from the
    // segments found so far, so the search ends at the first gap: with "closed-1" and "closed-3"
    // it stops at 2, and the check below rejects "closed-3".
    while (only.IsEmpty()) {
        const auto numbered = [&](const std::string& part) { return fmt::format("{}-{}", part, _segments.size() + 1); };
        const SegmentArt segment(drawing, numbered);
        if (segment.IsEmpty()) break;
        _segments.push_back(segment);
    }
    RequireEveryPieceAmong(_segments);
}

void Container::RequireEveryPieceAmong(const std::vector<SegmentArt>& used) const {
    std::set<std::string> pieces;
    for (const SegmentArt& art : used) std::ranges::copy(art.Pieces(), std::inserter(pieces, pieces.end()));
    for (const Sprite& sprite : _drawing->Sprites()) {
        if (!pieces.contains(sprite.piece))
            throw std::runtime_error(fmt::format("the piece \"{}\" is no part of anything", sprite.piece));
    }
}

Points Container::BaseOutline() const {
    Points points;
    for (const SegmentArt& segment : _segments) {
        for (const char* part : CLOSED_PARTS) {
            for (const Sprite* sprite : segment.SpritesOf(part)) {
                for (const Points& outline : sprite->outlines) std::ranges::copy(outline, std::back_inserter(points));
            }
        }
    }
    if (points.empty()) throw std::runtime_error("nothing is drawn for when it is closed");
    return ConvexHull(points);
}

Json Container::TargetingSlots() const {
    const double top = std::ranges::max(BaseOutline(), {}, &glm::dvec2::y).y;
    // The pivot column is an SVG length, which grows downwards, hence the minus sign. Without it
    // the pivot sits at the top of the closed outline.
    return {{"PivotLocationOffset", {0, Rounded(_row.contains("pivot") ? -WorldLength(_row["pivot"]) : top)}},
            {"HandGrabLocationOffset", {0, Rounded(top / 2)}}};
}

Json Container::Template() const {
    Json object = BareTemplate();
    object["TargetingSlots"] = TargetingSlots();
    for (const glm::dvec2& point : BaseOutline()) object["PolygonCollider"]["paths"][0].push_back(Rounded(point));
    object["ContainerSub"] = Json::object();

    // Later segments are in front.
    int depthSteps = 0;
    // The last segment takes the first depth steps. Going down also means that the first write
    // gives each array its full length, and `index-- > 0` compares before it subtracts, so the
    // unsigned index ends at 0 without wrapping.
    for (size_t index = _segments.size(); index-- > 0;) {
        object["ContainerSpriteSub"]["SegmentedSpriteData"][index] = _segments[index].SpriteData();
        object["children"][index] = {{"name", "Segment"}, {"children", _segments[index].PartObjects(depthSteps)}};
    }
    object["ContainableSub"] = Json::object();
    object["ObjectiveSub"] = Json::object();
    AddClickSound(object);
    return object;
}

Json Container::Entry() const {
    std::set<std::string> tints;
    for (const Sprite& sprite : _drawing->Sprites()) {
        // Layers are counted, not sprites: a tint used by both the front and the back counts once.
        if (!sprite.tint.empty()) tints.insert(sprite.layer);
    }
    Json entry = BareEntry(!tints.empty() && tints.size() <= MOST_RECOLOURABLE_TINTS);
    Preview preview;
    for (const char* part : CLOSED_PARTS) {
        for (auto segment = _segments.rbegin(); segment != _segments.rend(); ++segment) {
            for (const Sprite* sprite : segment->SpritesOf(part))
                preview.Add(segment->KeyOf(*sprite), sprite->tint, sprite->frame);
        }
    }
    preview.WriteTo(entry);
    return entry;
}

}  // namespace velmora::bake
