#pragma once

#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "bake/art/ArtFile.h"

namespace velmora::bake {

/// One row of a catalogue table with its drawing, and the content that follows from the two. A row that breaks the
/// rules makes it throw.
class Thing {
public:
    using Json = nlohmann::ordered_json;
    /// By the names that the effect database gives.
    using EffectIds = std::map<std::string, int>;

    static constexpr const char* BASE_TEMPLATE = "templates/entity";

    Thing(std::string folder, std::string name, Json row, const ArtFile& drawing);

    std::string NameTerm() const;
    std::string TemplateKey() const { return "templates/things/" + _folder + '/' + _name; }
    Json Template(const EffectIds& effectIds) const;
    Json Entry() const;

private:
    /// A layer of the template, which in a swap holds a sprite of each piece in turn.
    struct Layer {
        std::string name;
        std::string colour;
    };

    void CollectLayers();
    /// The key of the sheet alone where the piece lacks that layer.
    std::string SpriteKey(const std::string& piece, const Layer& layer) const;
    Json SpriteKeys(const std::string& piece) const;
    Area Bounds() const;
    Json Tags() const;
    bool IsOnlyAnEffect() const;

    Json TargetingSlots() const;
    void AddSprites(Json& object) const;
    void AddSwap(Json& object) const;
    void AddLight(Json& object) const;
    void AddSound(Json& object) const;
    void AddEffect(Json& object, const EffectIds& effectIds) const;
    void AddAnimation(Json& object) const;

    std::string _folder;
    std::string _name;
    Json _row;
    const ArtFile* _drawing;
    /// The first is shown at rest. A drawing without pieces has one, without a name.
    std::vector<std::string> _pieces;
    /// The ink and then the tints, which is the order of the colour groups.
    std::vector<Layer> _layers;
};

}  // namespace velmora::bake
