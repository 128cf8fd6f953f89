/*
 * Turns control values into the phases of one action. Update reads the sources and hands a change
 * to Respond, which settles the value and the press state; a button then goes through OnPress and
 * OnRelease, other types straight to StartAndPerform or Cancel. UpdateTimer completes holds and
 * ends taps that last too long. Events are raised in Enter, whose listeners may change the
 * action's state, so callers that go on afterwards check its result.
 */
#include "engine/input/actions/BoundAction.h"

#include "engine/base/Time.h"
#include "engine/input/actions/BindingComposites.h"
#include "engine/input/actions/BindingReaders.h"

namespace velmora::inline engine {

BoundAction::BoundAction(ActionDefinition definition) : _definition(std::move(definition)) {
    Bind({});
}

void BoundAction::Bind(const BindingFilter& filter) {
    _sources.clear();
    for (ControlReader& read : ReadersOf(_definition.bindings, filter)) _sources.push_back({std::move(read)});
}

void BoundAction::SetEnabled(bool isEnabled) {
    if (std::exchange(_isEnabled, isEnabled) == isEnabled) return;
    for (Source& source : _sources) {
        // A control that is already held is noted as seen while its value stays zero, so holding
        // it does not trigger the action.
        source.seen = isEnabled ? source.read({}) : Vec2();
        source.value = {};
    }
    _value = {};
    _isPressed = false;
    Cancel();
}

void BoundAction::CheckInitialState() {
    if (!_definition.initialStateCheck) return;
    // Forgetting what was seen at enabling makes a control that is already held look like a change
    // to Update.
    for (Source& source : _sources) source.seen = source.value;
    Update({});
}

void BoundAction::Update(const DeviceEvent& event) {
    if (!_isEnabled) return;
    std::optional<Vec2> changed;
    for (Source& source : _sources) {
        const Vec2 now = source.read(event);
        // The second exchange runs only if the first finds a change. A key held since enabling has
        // seen 1 and value 0, so its release sets seen to 0, leaves value at 0 and causes no
        // response.
        if (std::exchange(source.seen, now) != now && std::exchange(source.value, now) != now) changed = now;
    }
    if (changed) Respond(*changed, event);
}

// It runs after the frame's events, so a press that ends during a long frame is still a tap and never also a hold.
void BoundAction::UpdateTimer() {
    if (_phase != EActionPhase::Started || Time::UnscaledNow() - _startTime < _definition.duration) return;
    if (_definition.interaction == EInteraction::Tap) return Cancel();
    if (_definition.interaction == EInteraction::Hold) Enter(EActionPhase::Performed);
}

void BoundAction::Respond(Vec2 changed, const DeviceEvent& cause) {
    // There is at least one source here, because Update calls this only after one has changed.
    const Vec2 strongest =
        std::ranges::max_element(_sources, {}, [](const Source& source) { return glm::length(source.value); })->value;
    const bool wasPressed = std::exchange(_isPressed, glm::length(strongest) >= PRESS_POINT);
    const bool isPassThrough = _definition.type == EActionType::PassThrough;
    // When one control returns to rest while another is held, the action takes the strongest
    // remaining value; a pass-through action reports the zero itself.
    const Vec2 before = std::exchange(_value, isPassThrough || changed != Vec2() ? changed : strongest);
    if (_definition.processor) _value.x = (*_definition.processor)(_value.x);

    if (_definition.type == EActionType::Button) {
        if (_isPressed != wasPressed) _isPressed ? OnPress() : OnRelease(cause);
    } else if (strongest == Vec2()) {
        Cancel();
    } else if (isPassThrough || _value != before) {
        StartAndPerform();
    }
}

void BoundAction::OnPress() {
    if (_definition.interaction == EInteraction::Press) return StartAndPerform();
    _startTime = Time::UnscaledNow();
    Enter(EActionPhase::Started);
}

void BoundAction::OnRelease(const DeviceEvent& cause) {
    const bool isTap = _definition.interaction == EInteraction::Tap && _phase == EActionPhase::Started;
    if (!isTap || cause.kind == EDeviceEvent::PointerCancel) return Cancel();
    if (Enter(EActionPhase::Performed)) _phase = EActionPhase::Waiting;
}

void BoundAction::StartAndPerform() {
    // An action that is already performed raises OnPerformed again without a new OnStarted.
    if (_phase == EActionPhase::Performed || Enter(EActionPhase::Started)) Enter(EActionPhase::Performed);
}

void BoundAction::Cancel() {
    if ((_phase == EActionPhase::Started || _phase == EActionPhase::Performed) && Enter(EActionPhase::Cancelled))
        _phase = EActionPhase::Waiting;
}

// The phase is set before the event so that listeners read the new one.
bool BoundAction::Enter(EActionPhase phase) {
    _phase = phase;
    (phase == EActionPhase::Started     ? OnStarted
     : phase == EActionPhase::Performed ? OnPerformed
                                        : OnCancelled)
        .Raise(*this);
    return _phase == phase;
}

}  // namespace velmora::inline engine
