#pragma once

#include "engine/scene/Component.h"

namespace velmora {

/// Shows its object only while the map has a second shift, or only while it has none.
class DisableWhenShiftsEmpty final : public Component {
public:
    static void Describe(Fields<DisableWhenShiftsEmpty>& fields);

private:
    void OnCreate() override;
    void OnEnable() override { Refresh(); }

    void Refresh() const;

    /// Whether it is shown while the map has only one shift.
    bool _setActive = false;
};

}  // namespace velmora
