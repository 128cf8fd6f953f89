/*
 * Describes the game to the engine and loads its first scene. The settings are made before there
 * is an engine, while LoadBootScene needs one that is already running.
 */
#include "app/Game.h"

#include "app/GameTypes.h"
#include "core/util/LayeringConsts.h"
#include "engine/assets/Assets.h"
#include "engine/platform/Files.h"
#include "engine/scene/Scene.h"

namespace velmora {
namespace {

// The engine receives this function through the settings. A folder whose function is not called
// here has types that content cannot use, so a new one must be added to the list.
void RegisterGameTypes(TypeRegistry& types) {
    RegisterCoreTypes(types);
    RegisterMapTypes(types);
    RegisterCharacterTypes(types);
    RegisterInputTypes(types);
    RegisterUiTypes(types);
    RegisterPlayTypes(types);
    RegisterEditorToolTypes(types);
    RegisterEditorPanelTypes(types);
    RegisterEditorSavingTypes(types);
    RegisterOnlineTypes(types);
}

}  // namespace

EngineSettings GameSettings() {
    return {.title = "Velmora",
            .version = VELMORA_VERSION,
            .contentFolder = ExecutableFolder() / "content",
            .dataFolder = UserDataFolder("velmora"),
            .icon = "art/ui/icons#velmora",
            // Every moved thing looks for the container that it is over.
            .apartLayers = LayeringConsts::CONTAINER_OBJECT_MASK,
            .registerTypes = RegisterGameTypes};
}

void LoadBootScene() {
    Scene::Get().LoadNow(Assets::Require<Template>("scenes/boot"));
}

}  // namespace velmora
