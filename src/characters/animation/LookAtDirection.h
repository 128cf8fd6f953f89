#pragma once

#include "engine/scene/Component.h"

namespace velmora {

/// Turns a walker to the side on which its target lies. At an x scale of 1 it looks left.
class LookAtDirection final : public Component {
public:
    void LookAtMovementDirection(Vec2 target);

private:
    void OnStart() override;
};

}  // namespace velmora
