#pragma once

#include "engine/scene/Component.h"
#include "map/shifts/ShiftEnums.h"

namespace velmora {

/// Gives the map its second shift.
class AddShift final : public Component {
public:
    static void Describe(Fields<AddShift>& fields);

    void Execute();

private:
    void OnStart() override;

    bool _onStart = false;
    EShiftMode _mode = EShiftMode::Secondary;
    EShiftType _type = EShiftType::Night;
    /// Whether to take the fallback when the shift that is shown already has the type.
    bool _uniqueType = false;
    EShiftType _fallbackType = EShiftType::Night;
};

}  // namespace velmora
