/*
 * Holds the shift state of the open map and announces its changes through events. Modes and types
 * stand in two lists matched by position, so adding or removing a mode touches both. `ShiftTo`
 * sets the new mode at once and leaves the three events of a shift to a routine, whose handle bars
 * another shift while it runs. Changes to the lists are stored before their events are raised, so
 * listeners can read the new state.
 */
#include "map/shifts/Shift.h"

#include "core/util/Log.h"
#include "core/util/RoutineAssistant.h"
#include "editor/tools/selection/ArchitectSelector.h"

namespace velmora {
namespace {

constexpr std::size_t MOST_MODES = 2;

}  // namespace

Shift& Shift::Instance() {
    static Shift instance;
    return instance;
}

EShiftType Shift::GetShiftTypeForMode(EShiftMode mode) {
    const int position = PositionOf(mode);
    if (position >= 0 && position < std::ssize(ShiftTypes())) return ShiftTypes()[position];
    Log::PostLog(ESeverity::Error, "Shift.Type :: Shift mode index {0} for mode {1} was out of range for shift types",
                 position, EnumName(mode));
    return EShiftType::Undefined;
}

EShiftMode Shift::GetOppositeShiftMode(EShiftMode mode) {
    // Anything but `Primary` gives `Primary`, `Invalid` included.
    return mode == EShiftMode::Primary ? EShiftMode::Secondary : EShiftMode::Primary;
}

void Shift::Init(std::vector<EShiftMode> shiftModes, EShiftMode startMode, std::vector<EShiftType> shiftTypes) {
    if (shiftModes.empty() || shiftTypes.empty()) {
        Log::PostLog(ESeverity::Error,
                     "Shift.Init :: Attempted to set shift modes to invalid or empty list, aborting init!");
        return;
    }
    Shift& shift = Instance();
    shift._mode = startMode;
    shift._shiftModes = std::move(shiftModes);
    shift._shiftTypes = std::move(shiftTypes);
    // `PositionOf` searches the stored list, so the check has to follow the assignments above.
    if (PositionOf(startMode) < 0) {
        Log::PostLog(ESeverity::Warning,
                     "Shift.Init :: Attempted to set start mode to one that was not present in list: {0}",
                     EnumName(startMode));
        shift._mode = shift._shiftModes.front();
    }
    // Unequal lists are kept: a mode beyond the last type then reads as `Undefined`.
    if (ShiftModes().size() != ShiftTypes().size()) {
        Log::PostLog(ESeverity::Warning,
                     "Shift.Init :: Passed an unmatching number of shift types and shift modes: {0} and {1}",
                     ShiftModes().size(), ShiftTypes().size());
    }
}

void Shift::InitializeWithTypes(std::vector<EShiftType> types) {
    // A damaged map may list no type, or too many.
    types.resize(std::clamp<std::size_t>(types.size(), 1, MOST_MODES), EShiftType::Day);
    Shift& shift = Instance();
    shift._mode = EShiftMode::Primary;
    shift._isMultiEdit = false;
    shift._shiftModes = {EShiftMode::Primary, EShiftMode::Secondary};
    // One type leaves only Primary, so that `HasAnyShifts` is false.
    shift._shiftModes.resize(types.size());
    shift._shiftTypes = types;

    shift.OnShiftTypeChanged.Raise(EShiftMode::Primary, types.front());
    if (types.size() == MOST_MODES) {
        shift.OnShiftModeAdded.Raise(EShiftMode::Secondary, types.back());
        shift.OnShiftTypeChanged.Raise(EShiftMode::Secondary, types.back());
    }
    // Equal modes ask listeners to show Primary without a shift having run.
    shift.OnShift.Raise(EShiftMode::Primary, EShiftMode::Primary);
}

void Shift::AddShiftMode(EShiftMode mode, EShiftType type) {
    Shift& shift = Instance();
    shift._isMultiEdit = true;
    // Primary is taken as a request for any free mode. The other overload calls back with
    // Secondary, so this goes round only once.
    if (mode == EShiftMode::Primary) return AddShiftMode(type);
    if (PositionOf(mode) >= 0) {
        Log::PostLog(ESeverity::Warning,
                     "Shift.AddShiftMode :: Attempted to add shift mode {0} of type {1}, but it already existed!",
                     EnumName(mode), EnumName(type));
        return;
    }
    shift._shiftModes.push_back(mode);
    shift._shiftTypes.push_back(type);
    shift.OnShiftModeAdded.Raise(mode, type);
}

void Shift::AddShiftMode(EShiftType type) {
    if (ShiftModes().size() < MOST_MODES) return AddShiftMode(EShiftMode::Secondary, type);
    Log::PostLog(ESeverity::Warning,
                 "Shift.AddShiftMode :: Attempted to add shift mode of type {0} when shift mode count was already {1}, "
                 "use the other overload if you wish to add more!",
                 EnumName(type), ShiftModes().size());
}

void Shift::RemoveShiftMode(EShiftMode mode) {
    const int position = PositionOf(mode);
    if (mode != EShiftMode::Secondary || position < 0) return;
    Shift& shift = Instance();
    // Has to come before the mode is erased, as `ShiftTo` refuses when only one mode is left.
    if (shift._mode == mode) ShiftTo(EShiftMode::Primary, 0, 0);
    // That is refused while another shift runs, but the removed mode must not stay the current one.
    shift._mode = EShiftMode::Primary;
    shift._isMultiEdit = false;
    // The list of types may be shorter than that of modes, since `Init` only warns about it.
    if (position < std::ssize(shift._shiftTypes)) shift._shiftTypes.erase(shift._shiftTypes.begin() + position);
    std::erase(shift._shiftModes, mode);
    shift.OnRemoveShift.Raise(mode);
    // Listeners to the removal may have destroyed objects, as `EnabledByShiftSub` does.
    ArchitectSelector::DeselectAllObjects();
}

void Shift::SetShiftType(EShiftMode mode, EShiftType type) {
    // An unknown mode falls back to Primary, and the event then names Primary too.
    if (PositionOf(mode) < 0) mode = EShiftMode::Primary;
    Instance()._shiftTypes.at(PositionOf(mode)) = type;
    Instance().OnShiftTypeChanged.Raise(mode, type);
}

void Shift::ShiftTo(EShiftMode mode, float delayToShift, float delayToEnd) {
    if (IsShifting()) {
        Log::PostLog(ESeverity::Warning, "Shift.ShiftTo :: Attempted to shift while a shift is already happening!");
        return;
    }
    if (!HasAnyShifts() || PositionOf(mode) < 0) {
        Log::PostLog(ESeverity::Warning, "Shift.ShiftTo :: Tried to shift to a mode that didn't exist: {0}!",
                     EnumName(mode));
        return;
    }
    Shift& shift = Instance();
    const EShiftMode fromMode = std::exchange(shift._mode, mode);
    // Choosing Primary while it is shown turns multi-edit on, and choosing it again turns it off.
    // Going to another mode always turns it off.
    shift._isMultiEdit = mode == fromMode && !shift._isMultiEdit;
    shift._shiftInProgressRoutine =
        RoutineAssistant::AssistRoutine(shift.SendDelayedShiftEvents(delayToShift, delayToEnd, fromMode, mode));
}

void Shift::ShiftToNext(float delayToShift, float delayToEnd) {
    ShiftBy(1, delayToShift, delayToEnd);
}

void Shift::ShiftToPrevious(float delayToShift, float delayToEnd) {
    ShiftBy(-1, delayToShift, delayToEnd);
}

int Shift::PositionOf(EShiftMode mode) {
    const auto found = std::ranges::find(ShiftModes(), mode);
    return found == ShiftModes().end() ? -1 : static_cast<int>(found - ShiftModes().begin());
}

void Shift::ShiftBy(int steps, float delayToShift, float delayToEnd) {
    const auto count = std::ssize(ShiftModes());
    // Adding the count keeps a step back from going negative: from position 0 of 2, -1 gives (0 -
    // 1 + 2) % 2 = 1.
    ShiftTo(ShiftModes()[(PositionOf(Mode()) + steps + count) % count], delayToShift, delayToEnd);
}

// A delay of 0 or less skips its wait. With 1.5 and 3, `OnShift` comes 1.5 seconds after
// `OnPreShift`, and `OnPostShift` 3 seconds after that.
Routine Shift::SendDelayedShiftEvents(float delayToShift, float delayToEnd, EShiftMode fromMode, EShiftMode toMode) {
    // Another map may be loaded during the delays, and its mode is then the one to show.
    OnPreShift.Raise(fromMode, toMode);
    if (delayToShift > 0) co_await Seconds(delayToShift);
    OnShift.Raise(fromMode, _mode);
    if (delayToEnd > 0) co_await Seconds(delayToEnd);
    OnPostShift.Raise(fromMode, _mode);
}

}  // namespace velmora
