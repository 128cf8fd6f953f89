/*
 * Keeps a flag for each shift that says whether the entity is shown there, and raises `OnEnabled`
 * or `OnDisabled` when the answer for the shown shift changes. After loading, announcements wait
 * until the renderer is done.
 */
#include "map/shifts/EnabledByShiftSub.h"

#include "core/util/Log.h"
#include "core/util/RoutineAssistant.h"
#include "map/rendering/IRendererTouchpoint.h"

namespace velmora {

bool EnabledByShiftSub::IsDisabledInOtherMode(EShiftMode currentMode) const {
    const bool isShift = currentMode == EShiftMode::Primary || currentMode == EShiftMode::Secondary;
    // With Primary on and Secondary off, this is true for Primary. A single shared entry gives
    // false, whatever its value.
    return isShift && !_modeEnabled.AllValuesEqual() && !_modeEnabled[Shift::GetOppositeShiftMode(currentMode)];
}

std::string EnabledByShiftSub::Serialize(ESerializationType serializationType) {
    return (serializationType == ESerializationType::Preset ? ShiftableValue(true) : _modeEnabled).Serialize();
}

void EnabledByShiftSub::Deserialize(std::string_view data, ESerializationType serializationType) {
    if (serializationType == ESerializationType::Copy) return;
    _waitingForTouchpoint = true;
    if (serializationType != ESerializationType::Preset) SerializationHelper::Deserialize(_modeEnabled, data);
}

void EnabledByShiftSub::OnRecordRead(ESerializationType) {
    if (_waitingForTouchpoint) RoutineAssistant::AssistRoutine(ApplyOnceLoaded());
}

void EnabledByShiftSub::OnShift(EShiftMode, EShiftMode newMode) {
    // Since the two differ past this line, flipping `_isShown` is enough to match the new mode.
    if (_waitingForTouchpoint || _modeEnabled[newMode] == _isShown) return;
    _isShown = !_isShown;
    (_isShown ? OnEnabled : OnDisabled).Raise();
}

void EnabledByShiftSub::OnShiftRemoved(EShiftMode) {
    _modeEnabled.RevertAllToDefault(EShiftMode::Primary);
    // An entity that was shown only in the removed shift has nowhere left to appear.
    if (!_modeEnabled.Current()) Object().Destroy();
}

void EnabledByShiftSub::OnEnableInOtherShift(EShiftMode newMode) {
    _modeEnabled.RegisterValue(newMode, true);
}

void EnabledByShiftSub::OnDisableInCurrentShift(EShiftMode disabledMode) {
    // A shared entry answers for both modes, so the other mode gets its own `true` before this one
    // is turned off.
    if (_modeEnabled.AllValuesEqual()) _modeEnabled.RegisterValue(Shift::GetOppositeShiftMode(disabledMode), true);
    _modeEnabled.RegisterValue(disabledMode, false);
    OnShift(EShiftMode::Invalid, Shift::Mode());
    // Off in both modes leaves one distinct value, and the entity goes.
    if (_modeEnabled.GetDistinctEntryCount() <= 1) Object().Destroy();
}

void EnabledByShiftSub::OnCreate() {
    _modeEnabled = ShiftableValue(true);
    if (Shift::HasAnyShifts() && !Shift::IsMultiEdit()) {
        // Splits the shared `true`: created while Primary is shown, the entity gets Primary on and
        // Secondary off.
        _modeEnabled.ChangeValueForMode(Shift::GetOppositeShiftMode(Shift::Mode()), false);
    }
}

Routine EnabledByShiftSub::ApplyOnceLoaded() {
    const Ref<IRendererTouchpoint> renderer = GetComponent<IRendererTouchpoint>();
    if (!renderer) {
        Log::PostLog(ESeverity::Warning,
                     "EnabledByShiftSub on {0} could not find a renderertouchpoint when being deserialized!",
                     Object().Name());
        co_return;
    }
    co_await Until([renderer] { return renderer && renderer->IsDoneLoading(); });
    // Must come before `OnShift`, which does nothing while the flag is set.
    _waitingForTouchpoint = false;
    OnShift(EShiftMode::Invalid, Shift::Mode());
}

}  // namespace velmora
