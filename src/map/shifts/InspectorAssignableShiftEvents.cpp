/*
 * Raises the events that content has assigned to a mode whenever a shift notification arrives.
 * Each override picks the dictionary for its phase and looks up the new mode, or for removal and
 * disabling the mode concerned. The previous mode matters only at the start of a shift.
 */
#include "map/shifts/InspectorAssignableShiftEvents.h"

namespace velmora {
namespace {

void Invoke(const EventByShiftModeDictionary& callbacks, EShiftMode mode) {
    // A mode without an entry is passed over, so content lists only the modes it needs.
    if (const Event<>* event = callbacks.Find(mode)) event->Raise();
}

}  // namespace

void InspectorAssignableShiftEvents::Describe(Fields<InspectorAssignableShiftEvents>& fields) {
    using Self = InspectorAssignableShiftEvents;
    fields.Add("_exclusiveToGameplay", &Self::_exclusiveToGameplay)
        .Add("_onShiftStartedCallbacks", &Self::_onShiftStartedCallbacks)
        .Add("_onShiftStartedFromOtherModeCallbacks", &Self::_onShiftStartedFromOtherModeCallbacks)
        .Add("_onShiftOngoingCallbacks", &Self::_onShiftOngoingCallbacks)
        .Add("_onShiftFinishedCallbacks", &Self::_onShiftFinishedCallbacks)
        .Add("_onShiftRemovedCallbacks", &Self::_onShiftRemovedCallbacks)
        .Add("_onEnabledInShiftCallbacks", &Self::_onEnabledInShiftCallbacks)
        .Add("_onDisabledInShiftCallbacks", &Self::_onDisabledInShiftCallbacks);
}

void InspectorAssignableShiftEvents::OnShift(EShiftMode, EShiftMode newMode) {
    Invoke(_onShiftOngoingCallbacks, newMode);
}

void InspectorAssignableShiftEvents::OnPreShift(EShiftMode previousMode, EShiftMode newMode) {
    // Equal modes mean that the shown shift was chosen again, which toggles multi-edit, so only
    // the general start callbacks follow. A change from Primary to Secondary raises both, this one
    // first.
    if (previousMode != newMode) Invoke(_onShiftStartedFromOtherModeCallbacks, newMode);
    Invoke(_onShiftStartedCallbacks, newMode);
}

void InspectorAssignableShiftEvents::OnPostShift(EShiftMode, EShiftMode newMode) {
    Invoke(_onShiftFinishedCallbacks, newMode);
}

void InspectorAssignableShiftEvents::OnShiftRemoved(EShiftMode removedMode) {
    Invoke(_onShiftRemovedCallbacks, removedMode);
}

void InspectorAssignableShiftEvents::OnEnableInOtherShift(EShiftMode newMode) {
    Invoke(_onEnabledInShiftCallbacks, newMode);
}

void InspectorAssignableShiftEvents::OnDisableInCurrentShift(EShiftMode disabledMode) {
    Invoke(_onDisabledInShiftCallbacks, disabledMode);
}

}  // namespace velmora
