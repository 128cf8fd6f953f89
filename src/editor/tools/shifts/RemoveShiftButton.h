#pragma once

#include "engine/text/Term.h"
#include "map/shifts/ShiftEnums.h"
#include "ui/ButtonAction.h"

namespace velmora {

/// Removes the second shift once the player has confirmed it.
class RemoveShiftButton final : public ButtonAction {
public:
    static void Describe(Fields<RemoveShiftButton>& fields);

    void OnPressed() override;
    /// Without asking.
    void RemoveShift();

private:
    void OnStart() override;

    void OnShiftRemoved();

    EShiftMode _mode = EShiftMode::Secondary;
    /// Whoever removed the shift.
    Event<> _onRemove;
    Term _popUpHeaderRemoveShift;
    Term _popUpTextRemoveShift;
    Term _popUpButtonRemoveShift;
    Term _popUpButtonCancel;
};

}  // namespace velmora
