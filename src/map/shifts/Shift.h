#pragma once

#include <vector>

#include "engine/base/Event.h"
#include "engine/scene/Routine.h"
#include "map/shifts/ShiftEnums.h"

namespace velmora {

/// The shifts of the open map: which there are, which is shown, and whether edits apply to all of them. The map's
/// header writes these very types.
class Shift {
public:
    /// The previous mode and the new one. `Mode` is the new one from the first of the three events on.
    using OnShiftEvent = Event<EShiftMode, EShiftMode>;
    using OnSingleShiftEvent = Event<EShiftMode>;
    using OnShiftTypeEvent = Event<EShiftMode, EShiftType>;

    static Shift& Instance();

    static EShiftMode Mode() { return Instance()._mode; }
    static EShiftType Type() { return GetShiftTypeForMode(Mode()); }
    static bool HasAnyShifts() { return ShiftModes().size() > 1; }
    static bool IsMultiEdit() { return Instance()._isMultiEdit; }
    static bool IsShifting() { return static_cast<bool>(Instance()._shiftInProgressRoutine); }
    static const std::vector<EShiftMode>& ShiftModes() { return Instance()._shiftModes; }
    static const std::vector<EShiftType>& ShiftTypes() { return Instance()._shiftTypes; }
    static EShiftType GetShiftTypeForMode(EShiftMode mode);
    static EShiftMode GetOppositeShiftMode(EShiftMode mode);

    static void Init(std::vector<EShiftMode> shiftModes, EShiftMode startMode, std::vector<EShiftType> shiftTypes);
    /// Resets the state to a map's one or two types, and has listeners show the first at once.
    static void InitializeWithTypes(std::vector<EShiftType> types);

    static void AddShiftMode(EShiftMode mode, EShiftType type);
    static void AddShiftMode(EShiftType type);
    /// Only `Secondary` can be removed.
    static void RemoveShiftMode(EShiftMode mode);
    static void SetShiftType(EShiftType type) { SetShiftType(Mode(), type); }
    static void SetShiftType(EShiftMode mode, EShiftType type);

    /// Shifting to the mode that is shown toggles multi-edit. Refused while a shift runs, and on a map with one shift.
    static void ShiftTo(EShiftMode mode, float delayToShift, float delayToEnd);
    static void ShiftToNext(float delayToShift, float delayToEnd);
    static void ShiftToPrevious(float delayToShift, float delayToEnd);

    OnShiftEvent OnPreShift;
    OnShiftEvent OnShift;
    OnShiftEvent OnPostShift;
    OnSingleShiftEvent OnRemoveShift;
    OnShiftTypeEvent OnShiftModeAdded;
    OnShiftTypeEvent OnShiftTypeChanged;

private:
    static int PositionOf(EShiftMode mode);
    static void ShiftBy(int steps, float delayToShift, float delayToEnd);
    Routine SendDelayedShiftEvents(float delayToShift, float delayToEnd, EShiftMode fromMode, EShiftMode toMode);

    EShiftMode _mode = EShiftMode::Primary;
    bool _isMultiEdit = false;
    std::vector<EShiftMode> _shiftModes{EShiftMode::Primary};
    std::vector<EShiftType> _shiftTypes{EShiftType::Day};
    RoutineHandle _shiftInProgressRoutine;
};

}  // namespace velmora
