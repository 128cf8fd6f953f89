#pragma once

#include "ui/decorations/WindUpAndDown.h"

namespace velmora {

/// Spins its object up to speed, and lets it run down again.
class SpinAroundPivot final : public WindUpAndDown {
public:
    static void Describe(Fields<SpinAroundPivot>& fields);

    bool InvertDirection = false;

private:
    void OnWindUpStep() override { Turn(); }
    void OnHoldingStep() override { Turn(); }
    void OnWindDownStep() override { Turn(); }
    void Turn();

    /// In degrees a second.
    WindUpDownData _angularSpeedData{0, 1, 0};
};

}  // namespace velmora
