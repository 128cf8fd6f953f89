/*
 * Supplies the direction composite that the definitions text refers to by name, which reads as
 * zero while Ctrl is in use.
 */
#include "input/DisableOnCTRLInteraction.h"

#include "engine/input/Devices.h"

namespace velmora {

void DisableOnCTRLInteraction::Register() {
    RegisterType<DisableOnCTRLInteraction>("ControlDisabledComposite");
}

Vec2 DisableOnCTRLInteraction::Read(std::span<const float> parts) {
    return Devices::Keyboard().IsCtrlInUse() ? Vec2() : DirectionComposite::Read(parts);
}

}  // namespace velmora
