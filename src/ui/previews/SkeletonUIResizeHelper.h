#pragma once

#include "engine/scene/Component.h"

namespace velmora {

inline namespace engine {
class FigureGraphic;
class Rect;
}  // namespace engine

namespace SkeletonUIResizeHelper {

inline constexpr float MAX_SCALE = 1.25f;
/// How much of its height a figure that stands exactly on its origin is lowered by.
inline constexpr float NOBASE_SKIN_CENTER = 0.66667f;

/// Centres the figure, and scales its object's parent so that its whole animation fits the rectangle less the margin.
Routine Resize(Ref<FigureGraphic> graphic, Ref<Rect> parent, float margin);

}  // namespace SkeletonUIResizeHelper

}  // namespace velmora
