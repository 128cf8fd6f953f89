/*
 * Runs a process through wind-up, hold and wind-down in fixed physics steps. StartWindup resets
 * it, OnPhysicsStep advances the time and calls one hook of the derived class, and that hook can
 * ask ValueNow for its eased quantities. The status ties them together: ValueNow picks the curve
 * by it, and a completed or interrupted process stays idle until the next StartWindup.
 */
#include "ui/decorations/WindUpAndDown.h"

namespace velmora {

namespace {

float Ease(float from, float to, float progress) {
    // Halfway gives the mean of both values; a quarter of the way from 0 to 1 gives about 0.156.
    return Lerp(from, to, glm::smoothstep(0.0f, 1.0f, progress));
}

}  // namespace

void WindUpDownData::Describe(Fields<WindUpDownData>& fields) {
    fields.Add("StartingValue", &WindUpDownData::StartingValue)
        .Add("HoldValue", &WindUpDownData::HoldValue)
        .Add("EndValue", &WindUpDownData::EndValue);
}

float WindUpDownData::GetWindUpValue(float progress) const {
    return Ease(StartingValue, HoldValue, progress);
}

float WindUpDownData::GetWindDownValue(float progress) const {
    return Ease(HoldValue, EndValue, progress);
}

void WindUpAndDown::Describe(Fields<WindUpAndDown>& fields) {
    fields.Add("_stepDuration", &WindUpAndDown::_stepDuration)
        .Operation("StartWindup", &WindUpAndDown::StartWindup)
        .Operation("Interrupt", &WindUpAndDown::Interrupt);
}

void WindUpAndDown::StartWindup() {
    _status = EProcessStatus::Preparing;
    SetEnabled(true);
    _elapsed = 0;
    OnProcessStart();
}

void WindUpAndDown::Interrupt() {
    SetEnabled(false);
    _status = EProcessStatus::Canceled;
    OnInterrupt();
}

float WindUpAndDown::ValueNow(const WindUpDownData& quantity) const {
    // In the step hooks the time is below the phase's length, so a length of 0 never divides here.
    // OnProcessStart runs before such a phase is passed over, so there this does not hold.
    if (_status == EProcessStatus::Preparing) return quantity.GetWindUpValue(_elapsed / _stepDuration.StartingValue);
    if (_status == EProcessStatus::Ending) return quantity.GetWindDownValue(_elapsed / _stepDuration.EndValue);
    return quantity.HoldValue;
}

void WindUpAndDown::OnPhysicsStep() {
    using enum EProcessStatus;
    if (_status != Preparing && _status != Ongoing && _status != Ending) return;
    _elapsed += Time::PHYSICS_STEP;
    // Tested in the order of the phases, so that one step can cross several, and phases of length
    // 0 are passed over.
    AdvanceIfOver(Preparing, _stepDuration.StartingValue, Ongoing);
    AdvanceIfOver(Ongoing, _stepDuration.HoldValue, Ending);
    AdvanceIfOver(Ending, _stepDuration.EndValue, Done);
    switch (_status) {
        case Preparing: return OnWindUpStep();
        case Ongoing: return OnHoldingStep();
        case Ending: return OnWindDownStep();
        // Reached once in a run, as Done fails the test at the top from the next step on.
        default: return OnComplete();
    }
}

void WindUpAndDown::AdvanceIfOver(EProcessStatus phase, float duration, EProcessStatus next) {
    if (_status != phase || _elapsed < duration) return;
    // Carries the excess over: 0.76 in a phase of 0.75 leaves 0.01 for the next.
    _elapsed -= duration;
    _status = next;
}

}  // namespace velmora
