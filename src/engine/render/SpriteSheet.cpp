/*
 * Makes a sprite of each member of a sheet's "sprites" and finds it again by its name.
 */
#include "engine/render/SpriteSheet.h"

namespace velmora::inline engine {

AssetRef<Sprite> SpriteSheet::Find(std::string_view name) const {
    const auto* found = SubAssets().Find(name);
    // A sub-asset that is not a sprite gives nothing, just as an unknown name does.
    return found ? dynamic_cast<Sprite*>(found->get()) : nullptr;
}

void SpriteSheet::ReadFrom(const DataNode& node, const FieldTable&) {
    for (const auto& [name, baked] : node.At("sprites").Members()) AddSubAsset(name, std::make_shared<Sprite>(baked));
}

}  // namespace velmora::inline engine
