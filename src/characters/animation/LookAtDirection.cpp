/*
 * Flips the renderer when a move starts towards the side it does not face.
 */
#include "characters/animation/LookAtDirection.h"

#include "map/movement/MovementController.h"
#include "map/rendering/IRendererTouchpoint.h"

namespace velmora {

void LookAtDirection::OnStart() {
    RequireComponent<MovementController>()->OnMoveStarted.Subscribe(this, &LookAtDirection::LookAtMovementDirection);
}

void LookAtDirection::LookAtMovementDirection(Vec2 target) {
    auto* renderer = GetComponent<IRendererTouchpoint>();
    if (!renderer) return;
    // Flipped means looking right. A target at the same x counts as right, so a walk straight up
    // turns it right.
    const bool wantsRight = target.x >= Position().x;
    if (wantsRight != renderer->GetIsFlipped()) renderer->Flip();
}

}  // namespace velmora
