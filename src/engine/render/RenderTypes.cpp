/*
 * Enters the rendering assets and components into a type registry, and ties two picture file
 * endings to textures.
 */
#include "engine/render/RenderTypes.h"

#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/SpriteSheet.h"
#include "engine/render/VideoPlayer.h"
#include "engine/render/light/Grading.h"
#include "engine/render/light/Light.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/render/tiles/TileGrid.h"
#include "engine/render/tiles/Tilemap.h"
#include "engine/scene/TypeRegistry.h"

namespace velmora::inline engine {

void RegisterRenderTypes(TypeRegistry& types) {
    // Both endings lead to one type, since a texture decodes PNG and JPEG files by the same path.
    types.AddFileType<Texture>(".png");
    types.AddFileType<Texture>(".jpg");
    types.Add<SpriteSheet, SortingLayers, RuleTile, GradingProfile, Video>();
    // `Renderer` is not among these: it is abstract, and only classes that implement `Bounds` and
    // `Draw` can be made.
    types.Add<Camera, SpriteRenderer, LineRenderer, TileGrid, Tilemap, ParticleSystem, Light, Grading, VideoPlayer>();
}

}  // namespace velmora::inline engine
