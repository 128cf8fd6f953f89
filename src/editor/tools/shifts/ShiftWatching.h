#pragma once

#include <algorithm>

#include "map/shifts/Shift.h"

namespace velmora {

inline bool MapHasShift(EShiftMode mode) {
    return std::ranges::count(Shift::ShiftModes(), mode) > 0;
}

/// Whether the player's edits go to that shift.
inline bool IsShiftBeingEdited(EShiftMode mode) {
    return mode == Shift::Mode() || Shift::IsMultiEdit();
}

/// Calls the handler whenever a shift is added, removed, shown or given another type, which a map load does too.
template <class Owner, class Handler>
void WatchShifts(Owner* owner, Handler handler) {
    Shift& shift = Shift::Instance();
    shift.OnShiftModeAdded.Subscribe(owner, handler);
    shift.OnShiftTypeChanged.Subscribe(owner, handler);
    shift.OnShift.Subscribe(owner, handler);
    shift.OnRemoveShift.Subscribe(owner, handler);
}

}  // namespace velmora
