/*
 * Raises an event once a set number of seconds has passed, through one small routine that serves
 * both a button press and a component's start.
 */
#include "ui/widgets/DelayedEvents.h"

namespace velmora {
namespace {

/// The event must belong to the component that runs this.
Routine RaiseAfter(float seconds, const Event<>* event) {
    co_await Seconds(seconds);
    event->Raise();
}

}  // namespace

void DelayedClickEventsButton::Describe(Fields<DelayedClickEventsButton>& fields) {
    fields.Add("_delay", &DelayedClickEventsButton::_delay)
        .Add("_onPressedCallbacks", &DelayedClickEventsButton::_onPressedCallbacks);
}

void DelayedClickEventsButton::OnPressed() {
    // Each press starts its own routine, so two presses within the delay raise the callbacks
    // twice.
    StartRoutine(RaiseAfter(_delay, &_onPressedCallbacks));
}

void DelayedUIEvents::Describe(Fields<DelayedUIEvents>& fields) {
    fields.Add("_delay", &DelayedUIEvents::_delay).Add("_events", &DelayedUIEvents::_events);
}

void DelayedUIEvents::OnStart() {
    StartRoutine(RaiseAfter(_delay, &_events));
}

}  // namespace velmora
