#pragma once

#include "engine/scene/Component.h"
#include "map/shifts/ShiftEnums.h"

namespace velmora {

/// Shows its object only while one shift is being edited, alone or together with the other.
class EnableWhenModeActive final : public Component {
public:
    static void Describe(Fields<EnableWhenModeActive>& fields);

private:
    void OnCreate() override;
    void OnStart() override { Refresh(); }

    void Refresh() const;

    EShiftMode _modeToCheckFor = EShiftMode::Primary;
};

}  // namespace velmora
