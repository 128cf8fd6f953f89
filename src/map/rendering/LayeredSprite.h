#pragma once

#include <string>
#include <vector>

#include "engine/render/Sprite.h"

namespace velmora {

/// The sprites of one drawing, by layer. A layer may be empty.
class LayeredSprite {
public:
    explicit LayeredSprite(std::string name) : SpriteName(std::move(name)) {}

    /// A sprite that is already on that layer moves up, with all above it.
    void Add(AssetRef<Sprite> sprite, int layer);

    std::string SpriteName;
    std::vector<AssetRef<Sprite>> Sprites;
};

}  // namespace velmora
