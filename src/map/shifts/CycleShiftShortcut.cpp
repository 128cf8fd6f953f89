/*
 * Listens to the input manager while enabled and answers each press with a move to the next shift.
 */
#include "map/shifts/CycleShiftShortcut.h"

#include "core/util/Log.h"
#include "input/InputManager.h"
#include "map/shifts/Shift.h"

namespace velmora {

void CycleShiftShortcut::Describe(Fields<CycleShiftShortcut>& fields) {
    fields.Add("_shiftDelay", &CycleShiftShortcut::_shiftDelay)
        .Add("_postShiftDelay", &CycleShiftShortcut::_postShiftDelay);
}

void CycleShiftShortcut::OnEnable() {
    const Ref<InputManager> input = InputManager::Instance();
    if (!input) return Log::PostLog(ESeverity::Warning, "the input manager was null!");
    input->OnShiftCyclePressed.Subscribe(this, &CycleShiftShortcut::Cycle);
}

void CycleShiftShortcut::OnDisable() {
    if (const Ref<InputManager> input = InputManager::Instance()) input->OnShiftCyclePressed.Unsubscribe(this);
}

void CycleShiftShortcut::Cycle() {
    // `Shift` refuses this with a warning on a map with one shift, or while an earlier shift still
    // runs.
    Shift::ShiftToNext(_shiftDelay, _postShiftDelay);
}

}  // namespace velmora
