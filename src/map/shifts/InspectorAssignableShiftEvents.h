/*
 * Declares a component that holds one dictionary of events per kind of shift notification, keyed
 * by mode. It relies on a `DistributeShifts` on the same object, whose `_mode` decides which
 * phases of a shift arrive.
 */
#pragma once

#include "core/assets/Dictionaries.h"
#include "engine/scene/Component.h"
#include "map/shifts/IListenToShift.h"

namespace velmora {

using EventByShiftModeDictionary = SerializableDictionary<EShiftMode, Event<>>;

/// Turns the notifications of shifts into calls that content lists for each mode.
class InspectorAssignableShiftEvents final : public Component, public IListenToShift {
public:
    static void Describe(Fields<InspectorAssignableShiftEvents>& fields);

    void OnShift(EShiftMode previousMode, EShiftMode newMode) override;
    void OnPreShift(EShiftMode previousMode, EShiftMode newMode) override;
    void OnPostShift(EShiftMode previousMode, EShiftMode newMode) override;
    void OnShiftRemoved(EShiftMode removedMode) override;
    void OnEnableInOtherShift(EShiftMode newMode) override;
    void OnDisableInCurrentShift(EShiftMode disabledMode) override;
    bool IsExclusiveToGameplay() const override { return _exclusiveToGameplay; }

private:
    // While this is true, `DistributeShifts` skips the component outside gameplay.
    bool _exclusiveToGameplay = true;
    EventByShiftModeDictionary _onShiftStartedCallbacks;
    EventByShiftModeDictionary _onShiftStartedFromOtherModeCallbacks;
    // Also raised when the distributor has gathered its listeners, for the mode shown at that
    // moment.
    EventByShiftModeDictionary _onShiftOngoingCallbacks;
    EventByShiftModeDictionary _onShiftFinishedCallbacks;
    // Keyed by the mode that went, which `Shift` only lets be `Secondary`.
    EventByShiftModeDictionary _onShiftRemovedCallbacks;
    EventByShiftModeDictionary _onEnabledInShiftCallbacks;
    EventByShiftModeDictionary _onDisabledInShiftCallbacks;
};

}  // namespace velmora
