#pragma once

#include "editor/tools/inspector/Inspector.h"
#include "engine/gui/controls/Button.h"
#include "engine/text/Term.h"
#include "map/movement/MovableSub.h"

namespace velmora {

/// Offers to make an object's position in one shift its position in all.
class MoveInspector final : public ArchitectInspector<MovableSub> {
public:
    static void Describe(Fields<MoveInspector>& fields);

    void LinkToObject(MovableSub* sub) override;

private:
    void OnCreate() override;
    void CreateApplyPopup(EShiftMode shiftMode);
    void Apply(EShiftMode shiftMode);

    Ref<Button> _defaultButton;
    Ref<Button> _primaryShiftButton;
    Ref<Button> _secondaryShiftButton;
    Term _popUpTitle;
    Term _popUpText;
    Term _applyButtonText;
    Term _cancelButtonText;
};

}  // namespace velmora
