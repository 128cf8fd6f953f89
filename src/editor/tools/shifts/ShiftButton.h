#pragma once

#include "engine/gui/graphics/Style.h"
#include "map/shifts/ShiftEnums.h"
#include "ui/ButtonAction.h"

namespace velmora {

/// Goes on to the map's next shift, and looks different in each.
class ShiftButton final : public ButtonAction {
public:
    static void Describe(Fields<ShiftButton>& fields);

    void OnPressed() override { ExecuteShift(); }
    void ExecuteShift() const;
    void OnShifted(EShiftMode previous, EShiftMode next) const;

private:
    void OnCreate() override;

    AssetRef<Style> _defaultColours;
    /// In the second shift.
    AssetRef<Style> _alternateColours;
};

}  // namespace velmora
