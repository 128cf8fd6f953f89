#pragma once

#include "engine/scene/Component.h"

namespace velmora {

/// Clears the open map away when another starts to load.
class SwapMapOnLoad final : public Component {
public:
    /// The entities are gone at the end of the frame.
    static void CleanMap();

private:
    void OnCreate() override;
};

}  // namespace velmora
