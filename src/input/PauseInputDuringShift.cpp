/*
 * Pauses input before a shift and afterwards forces it back, even if others still hold a pause.
 */
#include "input/PauseInputDuringShift.h"

#include "input/InputManager.h"

namespace velmora {

void PauseInputDuringShift::OnPreShift(EShiftMode, EShiftMode) {
    InputManager::Instance()->PauseInput();
}

void PauseInputDuringShift::OnPostShift(EShiftMode, EShiftMode) {
    InputManager::Instance()->UnpauseInput(true);
}

}  // namespace velmora
