#pragma once

#include "engine/input/actions/BindingComposites.h"

namespace velmora {

/// The camera's four direction keys, silent while Ctrl is in use so that a shortcut such as Ctrl+S does not pan the
/// view.
class DisableOnCTRLInteraction final : public DirectionComposite {
public:
    static void Register();

    Vec2 Read(std::span<const float> parts) override;
};

}  // namespace velmora
