#pragma once

#include "core/toggles/DisableByManager.h"
#include "input/InputEnums.h"

namespace velmora {

/// Hides a prompt while the player is using the other kind of controls.
class DisableByInputMode final : public Component, public IDisableBy {
public:
    static void Describe(Fields<DisableByInputMode>& fields);

private:
    void OnCreate() override;

    void ControlsChanged(EControlScheme newScheme);

    bool _disableForController = false;
    bool _disableForKeyboard = false;
};

}  // namespace velmora
