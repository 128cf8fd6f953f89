/*
 * Fills a drawing's list of sprites layer by layer, leaving gaps empty and never overwriting a
 * sprite.
 */
#include "map/rendering/LayeredSprite.h"

#include "core/util/Log.h"

namespace velmora {

void LayeredSprite::Add(AssetRef<Sprite> sprite, int layer) {
    if (layer < 0)
        return Log::PostLog(ESeverity::Warning, "Tried to add a Sprite to a Layered Sprite at layer {0}", layer);
    // Layer 3 in an empty list makes four entries; a layer within the list leaves its size alone.
    Sprites.resize(std::max<std::size_t>(Sprites.size(), layer + 1));
    if (!Sprites[layer]) {
        Sprites[layer] = std::move(sprite);
        return;
    }
    Log::PostLog(
        ESeverity::Warning,
        "We tried adding a sprite to the same layer {0}, potential issues with layers incoming, sprite name: {1}",
        layer, SpriteName);
    Sprites.insert(Sprites.begin() + layer, std::move(sprite));
}

}  // namespace velmora
