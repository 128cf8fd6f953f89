#pragma once

#include "map/shifts/ShiftEnums.h"
#include "ui/ButtonAction.h"

namespace velmora {

/// Gives a shift another type, and hides while that type is not on offer.
class SetShiftTypeButton final : public ButtonAction {
public:
    static void Describe(Fields<SetShiftTypeButton>& fields);

    void OnPressed() override { SetShiftType(); }
    void SetShiftType() const;

private:
    void OnCreate() override;
    void OnStart() override { SetInteractionAvailable(); }

    void SetInteractionAvailable() const;
    bool IsTypeOf(EShiftMode mode) const;

    EShiftMode _modeToSelectFor = EShiftMode::Primary;
    EShiftType _typeToRepresent = EShiftType::Day;
    /// Whether only one shift may have the type.
    bool _uniqueType = false;
};

}  // namespace velmora
