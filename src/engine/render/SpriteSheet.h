#pragma once

#include "engine/render/Sprite.h"

namespace velmora::inline engine {

/// The sprites that were baked from one folder of drawings, which are its sub-assets.
class SpriteSheet final : public Asset {
public:
    /// The sprite of that name, or nothing.
    AssetRef<Sprite> Find(std::string_view name) const;

private:
    void ReadFrom(const DataNode& node, const FieldTable& fields) override;
};

}  // namespace velmora::inline engine
