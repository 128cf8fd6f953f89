#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/render/Sprite.h"

namespace velmora {

/// Names a sprite by its sheet and its name there. Content writes it as the sprite's key, and saved maps as two ids of
/// the atlas databases wherever those know it.
struct SpriteReference {
    /// From the two saved fields, each an id or else the text itself. The second may be empty.
    static SpriteReference FromSaved(std::string_view atlas, std::string_view sprite);
    static SpriteReference FromKey(std::string_view key);

    /// The sheet's id, or its key when it has none.
    std::string SavedAtlas() const;
    void AppendSavedAtlas(std::string& text) const;
    /// The sprite's id, or its name when it has none; empty for a reference without a name.
    std::string SavedSprite() const;
    void AppendSavedSprite(std::string& text) const;

    /// At once; nothing when there is no such sprite.
    AssetRef<Sprite> Find() const;

    bool operator==(const SpriteReference&) const = default;

    /// The sheet's key.
    std::string AssetGUID;
    std::string SubObjectName;
};

/// The key of a sheet alone stands for no sprite.
void ReadValue(const DataNode& node, SpriteReference& reference);

}  // namespace velmora
