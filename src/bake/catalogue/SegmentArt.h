#pragma once

#include <functional>

#include "bake/art/ArtFile.h"
#include "bake/catalogue/Listing.h"

namespace velmora::bake {

/// The pieces of a drawing that make up one segment of a container, or one variant of a building's part.
class SegmentArt {
public:
    using Json = Listing::Json;
    /// From a part's name in drawings, such as "closed-front", to the piece that shows it. That need not exist.
    using PieceOfPart = std::function<std::string(const std::string& part)>;

    static constexpr std::array ALL_PARTS = {"closed-front", "closed", "front", "back", "floor", "special"};

    SegmentArt(const ArtFile& drawing, const PieceOfPart& pieceOf);

    bool IsEmpty() const { return _parts.empty(); }
    std::vector<std::string> Pieces() const;
    /// From the front to the back.
    std::vector<const Sprite*> SpritesOf(std::string_view part) const;
    std::string KeyOf(const Sprite& sprite) const;
    static std::string GroupOf(const Sprite& sprite);

    /// The objects of its parts. Each sprite is one step deeper than the last, and the count of steps is carried on.
    Json PartObjects(int& depthSteps) const;
    /// Its colours, and the group of each sprite.
    Json SpriteData() const;

private:
    struct Part {
        std::string name;
        std::vector<const Sprite*> sprites;
    };

    const ArtFile* _drawing;
    std::vector<Part> _parts;
};

}  // namespace velmora::bake
