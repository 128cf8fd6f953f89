/*
 * Registers the engine's types in one pass, either directly or through the function of each area.
 */
#include "engine/EngineTypes.h"

#include "engine/animation/AnimationTypes.h"
#include "engine/assets/TextAsset.h"
#include "engine/audio/AudioTypes.h"
#include "engine/gui/GuiTypes.h"
#include "engine/input/actions/SchemeWatcher.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/render/RenderTypes.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/text/TextTypes.h"

namespace velmora::inline engine {

// The Engine's constructor calls this before the application's own registerTypes and before it
// loads the window's icon as a Sprite.
void RegisterEngineTypes(TypeRegistry& types) {
    types.Add<Asset>();
    // Both extensions lead to the same asset type.
    types.AddFileType<TextAsset>(".txt");
    types.AddFileType<TextAsset>(".srt");
    RegisterAnimationTypes(types);
    RegisterAudioTypes(types);
    RegisterPhysicsTypes(types);
    types.Add<SchemeWatcher>();
    RegisterRenderTypes(types);
    RegisterTextTypes(types);
    RegisterGuiTypes(types);
}

}  // namespace velmora::inline engine
