#pragma once

#include "core/util/ProcessStatus.h"
#include "engine/scene/Component.h"

namespace velmora {

/// Three values of one quantity, or the lengths of the three phases.
struct WindUpDownData {
    static void Describe(Fields<WindUpDownData>& fields);

    // Both ease in and out over a progress from 0 to 1.
    float GetWindUpValue(float progress) const;
    float GetWindDownValue(float progress) const;

    float StartingValue = 0;
    float HoldValue = 0;
    float EndValue = 0;
};

/// A process that winds up, holds and winds down, in physics steps.
class WindUpAndDown : public Component {
public:
    static void Describe(Fields<WindUpAndDown>& fields);

    EProcessStatus Status() const { return _status; }
    void StartWindup();
    void Interrupt();

protected:
    virtual void OnProcessStart() {}
    virtual void OnInterrupt() {}
    virtual void OnWindUpStep() = 0;
    virtual void OnHoldingStep() = 0;
    virtual void OnWindDownStep() = 0;
    virtual void OnComplete() {}

    /// Where that quantity stands at this moment of the process.
    float ValueNow(const WindUpDownData& quantity) const;

    WindUpDownData _stepDuration{0.75f, 1.5f, 1};
    EProcessStatus _status = EProcessStatus::Pending;
    /// Within the phase.
    float _elapsed = 0;

private:
    void OnPhysicsStep() final;
    void AdvanceIfOver(EProcessStatus phase, float duration, EProcessStatus next);
};

}  // namespace velmora
