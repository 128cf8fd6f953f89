/*
 * Hands out scene references through one getter that takes a pointer to the wanted field, and
 * answers with a warning and an empty reference while the table has no instance.
 */
#include "core/flow/SceneAssetData.h"

#include "core/util/Log.h"

namespace velmora {

void SceneAssetData::Describe(Fields<SceneAssetData>& fields) {
    fields.Add("_mainMenuScene", &SceneAssetData::_mainMenuScene)
        .Add("_architectScene", &SceneAssetData::_architectScene)
        .Add("_emptyScene", &SceneAssetData::_emptyScene);
}

AssetRef<Template> SceneAssetData::Get(AssetRef<Template> SceneAssetData::* scene) {
    if (Instance()) return (*Instance()).*scene;
    Log::PostLog(ESeverity::Warning, "The scene table was not loaded");
    return nullptr;
}

}  // namespace velmora
