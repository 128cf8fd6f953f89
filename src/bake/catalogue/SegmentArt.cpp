/*
 * Picks out the sprites that make up one segment and writes them as template objects and colour
 * data. The constructor looks up a piece for each known part and keeps the parts that have
 * sprites, ordered from front to back. PartObjects and SpriteData walk those parts and sprites in
 * the same order, so the colour groups line up with the sprite layers. The sprites stay in the
 * drawing and are only pointed to, so the drawing must outlive this.
 */
#include "bake/catalogue/SegmentArt.h"

#include <algorithm>
#include <map>

namespace velmora::bake {

namespace {

using Json = SegmentArt::Json;

/// The same as the game gives sprites when a part is exchanged.
constexpr double DEPTH_STEP = 0.1;

// Needs an entry for each name in ALL_PARTS, since the lookups throw for a name that is absent.
const std::map<std::string, std::string> OBJECTS_BY_PART = {
    {"closed-front", "ClosedFront"},   {"closed", "Closed"},
    {"front", "OpenedFront"},          {"back", "OpenedBack"},
    {"floor", "RegularOpenAdditions"}, {"special", "SpecialOpenAdditions"}};

/// A part has only one path, so islands are joined to the first by bridges of no width.
Json OnePath(const std::vector<std::vector<glm::dvec2>>& outlines) {
    Json path = Json::array();
    for (const std::vector<glm::dvec2>& outline : outlines) {
        for (const glm::dvec2& point : outline) path.push_back(Listing::Rounded(point));
        if (outlines.size() == 1) break;
        // Back to the island's own start, then to the first island's. For islands a1 a2 a3 and b1
        // b2 b3 the path ends in b1 b2 b3 b1 a1, so the bridge runs out and back along one line
        // and encloses nothing. A single outline needs no bridge and stops above.
        path.push_back(Listing::Rounded(outline.front()));
        path.push_back(Listing::Rounded(outlines.front().front()));
    }
    return path;
}

}  // namespace

SegmentArt::SegmentArt(const ArtFile& drawing, const PieceOfPart& pieceOf) : _drawing(&drawing) {
    for (const std::string name : ALL_PARTS) {
        const std::string piece = pieceOf(name);
        Part part{name, {}};
        for (const Sprite& sprite : drawing.Sprites()) {
            // Inserting at the beginning reverses the drawing's order, in which later sprites lie
            // on top, so the front sprite comes first. An empty piece name means that the part has
            // no piece.
            if (!piece.empty() && sprite.piece == piece) part.sprites.insert(part.sprites.begin(), &sprite);
        }
        if (!part.sprites.empty()) _parts.push_back(std::move(part));
    }
}

std::vector<std::string> SegmentArt::Pieces() const {
    std::vector<std::string> pieces;
    // A kept part has at least one sprite, and all its sprites share one piece, so the first can
    // speak for them.
    for (const Part& part : _parts) pieces.push_back(part.sprites.front()->piece);
    return pieces;
}

std::vector<const Sprite*> SegmentArt::SpritesOf(std::string_view part) const {
    const auto found = std::ranges::find(_parts, part, &Part::name);
    return found == _parts.end() ? std::vector<const Sprite*>() : found->sprites;
}

std::string SegmentArt::KeyOf(const Sprite& sprite) const {
    return _drawing->Sheet() + '#' + _drawing->NameOf(sprite);
}

std::string SegmentArt::GroupOf(const Sprite& sprite) {
    // The layer of a tinted sprite must be a number counted from 1: "2" gives "Secondary".
    // Anything that is no number, "0", or a number beyond the last group throws.
    return sprite.tint.empty() ? "NotColourable" : Listing::TINT_GROUPS.at(std::stoul(sprite.layer) - 1);
}

Json SegmentArt::PartObjects(int& depthSteps) const {
    Json objects = Json::array();
    for (const Part& part : _parts) {
        Json object = {{"name", OBJECTS_BY_PART.at(part.name)}};
        // The frontmost sprite alone gives the part its collider.
        object["PolygonCollider"]["paths"].push_back(OnePath(part.sprites.front()->outlines));
        for (const Sprite* sprite : part.sprites) {
            // If the count starts at 0 and the first part has two sprites, they lie at 0 and 0.1,
            // and the next part starts at 0.2.
            object["children"].push_back({{"name", "SpriteLayer"},
                                          {"position", {0, 0, Listing::Rounded(depthSteps++ * DEPTH_STEP)}},
                                          {"SpriteRenderer", {{"sprite", KeyOf(*sprite)}}}});
        }
        objects.push_back(object);
    }
    return objects;
}

Json SegmentArt::SpriteData() const {
    Json data;
    std::map<std::string, const Sprite*> tintsByLayer;
    for (const Part& part : _parts) {
        for (const Sprite* sprite : part.sprites) {
            data["ColourGroups"][OBJECTS_BY_PART.at(part.name)].push_back(GroupOf(*sprite));
            // The first sprite met with a layer decides its colour; later ones do not replace it.
            if (!sprite->tint.empty()) tintsByLayer.emplace(sprite->layer, sprite);
        }
    }
    data["Colours"]["NotColourable"] = Listing::UNTINTED;
    for (const auto& [layer, sprite] : tintsByLayer) data["Colours"][GroupOf(*sprite)] = sprite->tint;
    return data;
}

}  // namespace velmora::bake
