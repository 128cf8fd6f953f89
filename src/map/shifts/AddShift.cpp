/*
 * Asks `Shift` for a further mode, at start or through the `Execute` operation.
 */
#include "map/shifts/AddShift.h"

#include "map/shifts/Shift.h"

namespace velmora {

void AddShift::Describe(Fields<AddShift>& fields) {
    fields.Add("_onStart", &AddShift::_onStart)
        .Add("_mode", &AddShift::_mode)
        .Add("_type", &AddShift::_type)
        .Add("_uniqueType", &AddShift::_uniqueType)
        .Add("_fallbackType", &AddShift::_fallbackType)
        .Operation("Execute", &AddShift::Execute);
}

void AddShift::Execute() {
    // With `_uniqueType` set and Day both wanted and shown, `_fallbackType` is added instead.
    Shift::AddShiftMode(_mode, _uniqueType && Shift::Type() == _type ? _fallbackType : _type);
}

void AddShift::OnStart() {
    if (_onStart) Execute();
}

}  // namespace velmora
