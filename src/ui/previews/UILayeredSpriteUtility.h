#pragma once

#include <span>

#include "core/util/ResultCode.h"
#include "engine/base/Math.h"

namespace velmora {

inline namespace engine {
class SceneObject;
}  // namespace engine
class IRendererTouchpoint;
struct LayeredSubSpriteData;

/// Rebuilds an entity's picture out of interface graphics, small enough for a list.
namespace UILayeredSpriteUtility {

/// Canvas units to a world unit.
inline constexpr float OFFSET_MULTIPLIER = 100;
/// The largest layer is fitted into a square of this size.
inline constexpr float MAX_SPRITE_SIZE = 80;

/// Builds it below the parent. A figure is fitted, and so appears, a few frames later.
EResultCode CreateLayeredUISprite(IRendererTouchpoint* rendererTouchpoint, SceneObject* parent);
/// The first layer is in front. The touchpoint, which may be none, only lends its name to a warning.
EResultCode CreateSpritesFromDataList(std::span<const LayeredSubSpriteData> sprites, SceneObject* parent,
                                      const IRendererTouchpoint* rendererTouchpoint, Vec2 defaultLargestSize = {});

}  // namespace UILayeredSpriteUtility

}  // namespace velmora
