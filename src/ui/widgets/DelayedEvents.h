#pragma once

#include "ui/ButtonAction.h"

namespace velmora {

/// Calls its listeners a while after each press of the button beside it.
class DelayedClickEventsButton final : public ButtonAction {
public:
    static void Describe(Fields<DelayedClickEventsButton>& fields);

    void OnPressed() override;

private:
    float _delay = 0;
    Event<> _onPressedCallbacks;
};

/// Calls its listeners once, a while after it has started.
class DelayedUIEvents final : public Component {
public:
    static void Describe(Fields<DelayedUIEvents>& fields);

private:
    void OnStart() override;

    float _delay = 0;
    Event<> _events;
};

}  // namespace velmora
