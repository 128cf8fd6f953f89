#include "engine/render/RenderTypes.h"

#include "engine/render/Camera.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/SpriteSheet.h"
#include "engine/scene/TypeRegistry.h"

namespace velmora::inline engine {

void RegisterRenderTypes(TypeRegistry& types) {
    types.AddFileType<Texture>(".png");
    types.AddFileType<Texture>(".jpg");
    types.Add<SpriteSheet, SortingLayers>();
    types.Add<Camera, SpriteRenderer>();
}

}  // namespace velmora::inline engine
