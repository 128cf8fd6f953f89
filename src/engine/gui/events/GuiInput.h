#pragma once

#include <array>
#include <optional>

#include "engine/gui/events/GuiPointer.h"
#include "engine/input/Touchscreen.h"

namespace velmora::inline engine {

/// Turns what the devices report into pointer events, and into move, submit and cancel for the selection. It reads
/// the devices itself, so the interface works whichever action maps are on.
class GuiInput {
public:
    void Update();

private:
    void HandleKey(const DeviceEvent& event);
    void HandleGamepadButton(EGamepadButton button);
    void BeginMove(ENavigation direction);
    void FollowHeldDirection();

    std::array<GuiPointer, DeviceEvent::FIRST_FINGER + Touchscreen::SLOTS> _pointers;
    std::optional<ENavigation> _heldDirection;
    double _nextMoveTime = 0;
};

}  // namespace velmora::inline engine
