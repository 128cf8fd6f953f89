/*
 * Holds a pivot offset that can differ between shifts, beside two offsets that do not, and saves
 * the three as one line. Writing the override counts an edit, and changes made through the setters
 * also raise an event with the difference and a flag for whether a shift caused it. Loading a line
 * or removing a shift counts an edit without an event, while changing the shift raises the event
 * without an edit, since no stored value changes.
 */
#include "map/movement/TargetingSlots.h"

#include "core/util/Log.h"
#include "map/movement/MovableSub.h"

namespace velmora {

void TargetingSlots::Describe(Fields<TargetingSlots>& fields) {
    fields.Add("PivotLocationOffset", &TargetingSlots::PivotLocationOffset)
        .Add("HandGrabLocationOffset", &TargetingSlots::HandGrabLocationOffset);
}

void TargetingSlots::SetOverride(float amount) {
    _pivotOffsetPlayerOverride.ChangeCurrentValue(amount);
    ++_pivotEdits;
}

void TargetingSlots::SetPivotOffsetPlayerOverride(float newOverride) {
    // Taken before the new value is stored, or the difference would be zero.
    const float change = newOverride - GetPivotOffsetPlayerOverride();
    SetOverride(newOverride);
    OnPivotChange.Raise(change, false);
}

void TargetingSlots::IncreasePivotOffsetPlayerOverride(float amount) {
    // Rounded, so that taking the amount away again gives the very same value, and shifts that agreed agree again.
    constexpr double STEPS_PER_UNIT = 1e5;
    // For example, 0.3 plus 0.1 comes to about 40000 steps, is rounded to exactly 40000, and is
    // stored as the float nearest to 0.4.
    const auto steps = std::llround((GetPivotOffsetPlayerOverride() + amount) * STEPS_PER_UNIT);
    SetOverride(static_cast<float>(static_cast<double>(steps) / STEPS_PER_UNIT));
    LayerChanged.Raise(amount, false);
    OnPivotChange.Raise(amount, false);
}

std::string TargetingSlots::Serialize(ESerializationType) {
    return SerializationHelper::Join(SerializationHelper::VARIABLE_SEPARATOR, _pivotOffsetPlayerOverride,
                                     PivotLocationOffset, HandGrabLocationOffset);
}

void TargetingSlots::Deserialize(std::string_view data, ESerializationType) {
    const TextParts fields = SerializationHelper::SplitVariables(data);
    SerializationHelper::Deserialize(_pivotOffsetPlayerOverride, fields[0]);
    // A shorter line leaves the offsets it does not mention at their present values.
    if (fields.size() > 1) SerializationHelper::Deserialize(PivotLocationOffset, fields[1]);
    if (fields.size() > 2) SerializationHelper::Deserialize(HandGrabLocationOffset, fields[2]);
    ++_pivotEdits;
}

std::vector<EContextElement> TargetingSlots::GetContextTypes() const {
    return {EContextElement::LayerForward, EContextElement::LayerReset, EContextElement::LayerBackward};
}

void TargetingSlots::LinkToActions(ActionByElement& actionByElement) {
    const Ref self(this);
    AddAction(actionByElement, EContextElement::LayerForward, [self] {
        // Forward lowers the offset and backward raises it by the same step, so one of each
        // cancels out.
        if (self) self->DecreasePivotOffsetPlayerOverride(PIVOT_OVERRIDE_STEP);
    });
    AddAction(actionByElement, EContextElement::LayerReset, [self] {
        if (self) self->ResetPivotOffsetPlayerOverride();
    });
    AddAction(actionByElement, EContextElement::LayerBackward, [self] {
        if (self) self->IncreasePivotOffsetPlayerOverride(PIVOT_OVERRIDE_STEP);
    });
}

void TargetingSlots::OnShift(EShiftMode previousMode, EShiftMode newMode) {
    // Listeners get the difference and not the new value: from 0.5 to 0.2 they receive -0.3.
    OnPivotChange.Raise(_pivotOffsetPlayerOverride[newMode] - _pivotOffsetPlayerOverride[previousMode], true);
}

void TargetingSlots::OnShiftRemoved(EShiftMode) {
    _pivotOffsetPlayerOverride.RevertAllToDefault(EShiftMode::Primary);
    ++_pivotEdits;
}

void TargetingSlots::OnDisableInCurrentShift(EShiftMode disabledMode) {
    // The value comes from the opposite shift, because the one being disabled no longer counts.
    _pivotOffsetPlayerOverride.RevertAllToDefault(Shift::GetOppositeShiftMode(disabledMode));
    ++_pivotEdits;
}

void TargetingSlots::OnCreate() {
    if (GetComponent<MovableSub>()) return;
    Log::PostLog(ESeverity::Warning, "Found TargetingSlots with no MovableSub on {0}, this may lead to issues!",
                 Object().Name());
}

}  // namespace velmora
