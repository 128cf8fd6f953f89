#pragma once

#include <vector>

#include "bake/catalogue/Listing.h"

namespace velmora::bake {

class ArtFile;
class Bake;

/// A row for a person or an animal, and the content that follows from what it wears. See `docs/figures.md`.
class Character : public Listing {
public:
    Character(Place place, Json row, const Bake& bake, const std::vector<ArtFile>& art);

    Json Template() const;
    /// Its picture is put together like a paper doll, from the pieces as they are drawn.
    Json Entry() const;

private:
    struct Worn {
        std::string key;
        const ArtFile* drawing = nullptr;
        /// By the number of the tint.
        std::map<std::string, std::string> colours;
    };

    /// From a part's name, which may be followed by its colours.
    Json Wear(const std::string& text, const Json& wardrobe, const std::vector<ArtFile>& art);
    /// From the front to the back, each with who owns it.
    std::vector<std::pair<const Worn*, const Sprite*>> SpritesOf(const std::string& piece) const;
    glm::dvec2 JointOf(const std::string& bone) const;

    std::vector<Worn> _outfit;
    std::string _rigKey;
    Json _rig;
    double _height = 0;
};

}  // namespace velmora::bake
