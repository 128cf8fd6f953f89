#pragma once

#include "engine/scene/Component.h"

namespace velmora {

/// Goes on to the next shift when the player presses the key for it.
class CycleShiftShortcut final : public Component {
public:
    static void Describe(Fields<CycleShiftShortcut>& fields);

private:
    void OnEnable() override;
    void OnDisable() override;

    void Cycle();

    float _shiftDelay = 1.5f;
    float _postShiftDelay = 3;
};

}  // namespace velmora
