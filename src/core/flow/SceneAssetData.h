#pragma once

#include "core/assets/ObjectDatabase.h"
#include "engine/scene/Template.h"

namespace velmora {

/// The scenes that the game loads after the boot scene. Each is missing until start-up has loaded this table.
class SceneAssetData final : public SingleAsset<SceneAssetData> {
public:
    static void Describe(Fields<SceneAssetData>& fields);

    static AssetRef<Template> GetMainMenuAssetReference() { return Get(&SceneAssetData::_mainMenuScene); }
    static AssetRef<Template> GetArchitectSceneAssetReference() { return Get(&SceneAssetData::_architectScene); }
    static AssetRef<Template> GetEmptySceneAssetReference() { return Get(&SceneAssetData::_emptyScene); }

private:
    static AssetRef<Template> Get(AssetRef<Template> SceneAssetData::* scene);

    AssetRef<Template> _mainMenuScene;
    AssetRef<Template> _architectScene;
    AssetRef<Template> _emptyScene;
};

}  // namespace velmora
