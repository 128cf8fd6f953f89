#pragma once

#include "engine/scene/Component.h"
#include "map/shifts/IListenToShift.h"

namespace velmora {

enum class EShiftListenerMode : std::uint8_t { None = 0, PreShift = 1, Shift = 2, PostShift = 4, ShiftRemoved = 8 };

/// Hands the events of `Shift` on to the listeners on its object. It begins two frames after its creation, when the
/// object is complete, by having them show the current shift.
class DistributeShifts final : public Component {
public:
    static void Describe(Fields<DistributeShifts>& fields);

    EShiftListenerMode Mode() const { return _mode; }

    void DistributeEnabledIn(EShiftMode newMode);
    void DistributeDisabledIn(EShiftMode disabledMode);

private:
    void OnCreate() override;

    Routine CollectListeners();
    template <class... Modes>
    void Forward(void (IListenToShift::*notify)(Modes...), Modes... modes) const;

    std::vector<Ref<IListenToShift>> _shiftListeners;
    EShiftListenerMode _mode = EShiftListenerMode::Shift;
};

}  // namespace velmora
