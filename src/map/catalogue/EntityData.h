#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Template.h"
#include "engine/text/Term.h"

namespace velmora {

/// One entry of the catalogue.
class EntityData final : public Asset {
public:
    static void Describe(Fields<EntityData>& fields);

    // Neither adds to the map's object count.
    void SpawnEntity() const;
    Task<Ref<SceneObject>> DelayedSpawnEntity() const { return Spawn(LinkedTemplate); }

    AssetRef<Template> LinkedTemplate;
    /// The layers of the preview. There may be fewer colours than sprites.
    std::vector<AssetRef<Sprite>> Sprites;
    std::vector<Vec2> SpriteOffsets;
    std::vector<Colour> SpriteColours;
    Term EntityName;
    /// With any of these, the entry is shown as a group of the built-in presets so named.
    std::vector<std::string> LinkedPresets;
    std::vector<std::string> Tags;
    bool IsRecolourable = false;
};

}  // namespace velmora
