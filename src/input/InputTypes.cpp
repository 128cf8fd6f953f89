/*
 * Registers the component types of the input system with the type registry, the manager and its
 * mode helpers first, then the virtual cursor and cursor manager.
 */
#include "app/GameTypes.h"
#include "input/ArchitectInputController.h"
#include "input/DisableByInputMode.h"
#include "input/InputManager.h"
#include "input/PauseInputDuringShift.h"
#include "input/pointer/ControllerVirtualCursor.h"
#include "input/pointer/CursorManager.h"

namespace velmora {

void RegisterInputTypes(TypeRegistry& types) {
    types.Add<InputManager, ArchitectInputController, DisableByInputMode, PauseInputDuringShift>();
    types.Add<ControllerVirtualCursor, CursorManager>();
}

}  // namespace velmora
