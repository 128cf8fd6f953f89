#pragma once

#include "map/shifts/ShiftEnums.h"

namespace velmora {

/// A component that follows the shifts, by way of the `DistributeShifts` on its object.
class IListenToShift {
public:
    virtual ~IListenToShift() = default;

    /// With equal modes, it asks for the current one to be shown.
    virtual void OnShift(EShiftMode /*previousMode*/, EShiftMode /*newMode*/) {}
    virtual void OnPreShift(EShiftMode /*previousMode*/, EShiftMode /*newMode*/) {}
    virtual void OnPostShift(EShiftMode /*previousMode*/, EShiftMode /*newMode*/) {}
    virtual void OnShiftRemoved(EShiftMode /*removedMode*/) {}
    virtual void OnEnableInOtherShift(EShiftMode /*newMode*/) {}
    virtual void OnDisableInCurrentShift(EShiftMode /*disabledMode*/) {}
    /// Whether it hears nothing outside play.
    virtual bool IsExclusiveToGameplay() const { return false; }
};

}  // namespace velmora
