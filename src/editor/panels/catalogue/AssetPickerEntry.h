#pragma once

#include "editor/panels/catalogue/SpawningTile.h"
#include "map/catalogue/EntityData.h"

namespace velmora {

/// The tile of one kind of object.
class AssetPickerEntry final : public SpawningTile {
public:
    using OnAssetSpawned = Event<SceneObject*>;

    static void Describe(Fields<AssetPickerEntry>& fields);

    /// False for an entry that has no picture.
    bool LinkEntityData(const AssetRef<EntityData>& data);

    std::string DisplayName() const override { return LinkedEntityData->EntityName.Translation(); }
    const std::vector<std::string>& Tags() const override { return LinkedEntityData->Tags; }
    void OnClick() override;

    static inline OnAssetSpawned OnAssetSpawnedEvent;
    AssetRef<EntityData> LinkedEntityData;

private:
    Routine SpawnEntity();
    /// Nothing when the map has no room for it.
    Task<Ref<SceneObject>> CreateObject();
    void Name(SceneObject& object) const;

    Ref<SceneObject> _imageParent;
    Ref<SceneObject> _recolourableIcon;
};

}  // namespace velmora
