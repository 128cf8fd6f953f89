#pragma once

#include <vector>

#include "engine/base/Event.h"
#include "engine/input/actions/ActionDefinition.h"
#include "engine/input/actions/ControlPath.h"

namespace velmora::inline engine {

enum class EActionPhase { Waiting, Started, Performed, Cancelled };

/// Something that the player can do, and the controls that do it. Listeners may switch any map on or off.
class BoundAction {
public:
    explicit BoundAction(ActionDefinition definition);

    const ActionDefinition& Definition() const { return _definition; }
    const std::string& Name() const { return _definition.name; }

    bool IsEnabled() const { return _isEnabled; }
    /// Holds until its map is next enabled or disabled.
    void SetEnabled(bool isEnabled);
    /// It is `Cancelled` only while that is being reported, and so is `Performed` for a tap.
    EActionPhase Phase() const { return _phase; }
    /// Whether one of its controls is down, whatever the phase.
    bool IsPressed() const { return _isPressed; }
    /// That of the control that changed last and is not at rest; zero while disabled.
    Vec2 Vector() const { return _value; }
    float Amount() const { return _value.x; }

    Event<const BoundAction&> OnStarted;
    Event<const BoundAction&> OnPerformed;
    Event<const BoundAction&> OnCancelled;

private:
    friend class ActionMap;

    struct Source {
        ControlReader read;
        Vec2 seen;
        /// Zero for a control that has not changed since the action was enabled.
        Vec2 value;
    };

    void Bind(const BindingFilter& filter);
    void CheckInitialState();
    void Update(const DeviceEvent& event);
    void UpdateTimer();

    void Respond(Vec2 changed, const DeviceEvent& cause);
    void OnPress();
    void OnRelease(const DeviceEvent& cause);
    void StartAndPerform();
    void Cancel();
    /// Raises the phase's event, and tells whether the listeners left the action in that phase.
    bool Enter(EActionPhase phase);

    ActionDefinition _definition;
    std::vector<Source> _sources;
    EActionPhase _phase = EActionPhase::Waiting;
    Vec2 _value;
    double _startTime = 0;
    bool _isEnabled = false;
    bool _isPressed = false;
};

}  // namespace velmora::inline engine
