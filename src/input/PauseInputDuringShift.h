#pragma once

#include "engine/scene/Component.h"
#include "map/shifts/IListenToShift.h"

namespace velmora {

/// Pauses input while the map shifts in play, so that no click lands while things come and go.
class PauseInputDuringShift final : public Component, public IListenToShift {
public:
    bool IsExclusiveToGameplay() const override { return true; }
    void OnPreShift(EShiftMode, EShiftMode) override;
    void OnPostShift(EShiftMode, EShiftMode) override;
};

}  // namespace velmora
