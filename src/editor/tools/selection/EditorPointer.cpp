/*
 * Converts the pointer's screen position to world space through the main camera, or yields a
 * default Vec2 if camera or input is missing.
 */
#include "editor/tools/selection/EditorPointer.h"

#include "input/InputManager.h"
#include "play/camera/CameraController.h"

namespace velmora {

Vec2 PointerInWorld() {
    const auto camera = CameraController::MainCamera();
    const auto input = InputManager::Instance();
    return camera && input ? camera->ScreenToWorld(input->PointerPosition()) : Vec2();
}

}  // namespace velmora
