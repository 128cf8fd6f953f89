/*
 * Relays the global events of `Shift` to the listeners on one object. Creation subscribes to the
 * events chosen by `_mode` and starts a routine that gathers the listeners two frames later.
 * Events that come before then meet an empty list, which the routine makes up for with one last
 * call. Every notification goes through `Forward`, which decides who hears it.
 */
#include "map/shifts/DistributeShifts.h"

#include "core/util/RoutineAssistant.h"
#include "engine/base/Fetch.h"
#include "input/InputManager.h"
#include "map/shifts/Shift.h"

namespace velmora {

void DistributeShifts::Describe(Fields<DistributeShifts>& fields) {
    fields.Add("_mode", &DistributeShifts::_mode);
}

template <class... Modes>
void DistributeShifts::Forward(void (IListenToShift::*notify)(Modes...), Modes... modes) const {
    const Ref<InputManager> input = InputManager::Instance();
    if (!input || IsDestroyed()) return;
    // Read once, so that the whole round goes by one answer even if a listener changes the input
    // state.
    const bool isInGameplay = input->IsInGameplay();
    // Each listener is another component, which a shift over a whole map finds long out of the cache: asking for all
    // of them first lets the memory answer them together.
    for (IListenToShift* listener : _shiftListeners) FetchLine(listener);
    for (IListenToShift* listener : _shiftListeners) {
        if (listener && (isInGameplay || !listener->IsExclusiveToGameplay())) (listener->*notify)(modes...);
    }
}

void DistributeShifts::DistributeEnabledIn(EShiftMode newMode) {
    Forward(&IListenToShift::OnEnableInOtherShift, newMode);
}

void DistributeShifts::DistributeDisabledIn(EShiftMode disabledMode) {
    Forward(&IListenToShift::OnDisableInCurrentShift, disabledMode);
}

void DistributeShifts::OnCreate() {
    const auto relay = [this]<class... Modes>(EShiftListenerMode flag, Event<Modes...>& event,
                                              void (IListenToShift::*notify)(Modes...)) {
        // The flags are bits: a `_mode` of 6 passes for Shift (2) and PostShift (4), but not for
        // PreShift (1).
        if (!(static_cast<int>(_mode) & static_cast<int>(flag))) return;
        event.Subscribe(this, [this, notify](Modes... modes) { Forward(notify, modes...); });
    };
    Shift& shift = Shift::Instance();
    relay(EShiftListenerMode::PreShift, shift.OnPreShift, &IListenToShift::OnPreShift);
    relay(EShiftListenerMode::Shift, shift.OnShift, &IListenToShift::OnShift);
    relay(EShiftListenerMode::PostShift, shift.OnPostShift, &IListenToShift::OnPostShift);
    relay(EShiftListenerMode::ShiftRemoved, shift.OnRemoveShift, &IListenToShift::OnShiftRemoved);
    RoutineAssistant::AssistRoutine(CollectListeners());
}

Routine DistributeShifts::CollectListeners() {
    co_await NextFrame();
    co_await NextFrame();
    std::size_t count = 0;
    Object().ForEachComponent<IListenToShift>([&](IListenToShift&) { ++count; });
    _shiftListeners.reserve(count);
    Object().ForEachComponent<IListenToShift>([&](IListenToShift& listener) { _shiftListeners.push_back(&listener); });
    // Sent whatever `_mode` holds. The equal modes ask for the current shift to be shown.
    Forward(&IListenToShift::OnShift, Shift::Mode(), Shift::Mode());
}

}  // namespace velmora
