#pragma once

#include <map>
#include <string>
#include <vector>

#include "bake/art/ArtFile.h"
#include "bake/catalogue/Listing.h"

namespace velmora::bake {

/// A row for an ordinary thing, and the content that follows from it and its drawing.
class Thing : public Listing {
public:
    /// By the names that the effect database gives.
    using EffectIds = std::map<std::string, int>;

    Thing(Place place, Json row, const ArtFile& drawing);

    Json Template(const EffectIds& effectIds) const;
    Json Entry() const;

private:
    /// A layer of the template, which in a swap holds a sprite of each piece in turn.
    struct Layer {
        std::string name;
        std::string colour;
    };

    void CollectLayers();
    /// None where the piece lacks that layer.
    const Sprite* SpriteOf(const std::string& piece, const Layer& layer) const;
    /// The key of the sheet alone where the piece lacks that layer.
    std::string SpriteKey(const std::string& piece, const Layer& layer) const;
    Json SpriteKeys(const std::string& piece) const;
    Area Bounds() const;
    bool IsOnlyAnEffect() const;

    Json TargetingSlots() const;
    void AddSprites(Json& object) const;
    void AddSwap(Json& object) const;
    void AddLight(Json& object) const;
    void AddSound(Json& object) const;
    void AddEffect(Json& object, const EffectIds& effectIds) const;
    void AddAnimation(Json& object) const;

    const ArtFile* _drawing;
    /// The first is shown at rest. A drawing without pieces has one, without a name.
    std::vector<std::string> _pieces;
    /// The ink and then the tints, which is the order of the colour groups.
    std::vector<Layer> _layers;
};

}  // namespace velmora::bake
