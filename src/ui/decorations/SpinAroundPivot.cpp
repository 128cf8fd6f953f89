/*
 * Turns its object a little in each physics step, at an angular speed that the phases of
 * WindUpAndDown ease up, hold and ease down; the angle reached stays afterwards.
 */
#include "ui/decorations/SpinAroundPivot.h"

namespace velmora {

void SpinAroundPivot::Describe(Fields<SpinAroundPivot>& fields) {
    fields.Inherit<WindUpAndDown>()
        .Add("_angularSpeedData", &SpinAroundPivot::_angularSpeedData)
        .Add("InvertDirection", &SpinAroundPivot::InvertDirection);
}

void SpinAroundPivot::Turn() {
    const float degrees = ValueNow(_angularSpeedData) * Time::PHYSICS_STEP;
    Object().SetLocalRotation(Object().LocalRotation() + (InvertDirection ? -degrees : degrees));
}

}  // namespace velmora
