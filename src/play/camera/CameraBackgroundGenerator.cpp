/*
 * Reads and sets the background of the camera above; no colour is stored here, and both calls need
 * that camera.
 */
#include "play/camera/CameraBackgroundGenerator.h"

#include "engine/render/Camera.h"

namespace velmora {

void CameraBackgroundGenerator::ChangeColour(Colour colour) {
    GetComponentAbove<Camera>()->SetBackground(colour);
}

Colour CameraBackgroundGenerator::GetColour() const {
    return GetComponentAbove<Camera>()->Background();
}

}  // namespace velmora
