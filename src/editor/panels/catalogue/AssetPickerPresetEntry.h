#pragma once

#include "editor/panels/catalogue/SpawningTile.h"
#include "engine/gui/graphics/Image.h"
#include "map/catalogue/PresetEntityData.h"

namespace velmora {

/// The tile of a preset, whether built in or the player's own.
class AssetPickerPresetEntry final : public SpawningTile {
public:
    using OnAssetsSpawned = Event<const std::vector<SceneObject*>&>;

    static void Describe(Fields<AssetPickerPresetEntry>& fields);

    /// A preset without a picture keeps the template's placeholder.
    void LinkEntityData(const AssetRef<PresetEntityData>& preset);
    /// Gives it the plainer look of a tile inside a group.
    void RemoveBackground();

    std::string DisplayName() const override;
    const std::vector<std::string>& Tags() const override { return LinkedPresetEntityData->Tags; }
    void OnClick() override;

    static inline OnAssetsSpawned OnAssetsSpawnedEvent;
    AssetRef<PresetEntityData> LinkedPresetEntityData;

private:
    Routine SpawnEntities(AssetRef<PresetEntityData> preset);

    Ref<Image> _image;
    AssetRef<Style> _styleInGroup;
    /// A player's preset goes by the name that the player gave it.
    bool _usesOwnName = false;
};

}  // namespace velmora
