/*
 * Registers the assets that animation reads, such as clips and graphs, and the components that
 * play or show them.
 */
#include "engine/animation/AnimationTypes.h"

#include "engine/animation/Animator.h"
#include "engine/animation/FigureGraphic.h"
#include "engine/animation/FigureRenderer.h"
#include "engine/scene/TypeRegistry.h"

namespace velmora::inline engine {

void RegisterAnimationTypes(TypeRegistry& types) {
    types.Add<Rig, MotionClip, AnimatorGraph>();
    types.Add<Animator, FigureRenderer, FigureGraphic>();
}

}  // namespace velmora::inline engine
