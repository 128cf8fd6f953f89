#pragma once

#include "engine/scene/Component.h"
#include "map/shifts/ShiftEnums.h"

namespace velmora {

/// Makes the text beside it name the type of one shift, if the map has that shift.
class UpdateTextByShift final : public Component {
public:
    static void Describe(Fields<UpdateTextByShift>& fields);

    EShiftMode ShiftMode = EShiftMode::Invalid;

private:
    void OnCreate() override;
};

}  // namespace velmora
