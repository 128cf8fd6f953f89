#pragma once

#include "engine/scene/Component.h"

namespace velmora::inline engine {

/// Something that moves as one, with the colliders on and below it. Nothing is simulated: its position is its object's.
class Body final : public Component {
public:
    Vec2 Position() const { return Object().Position(); }
    /// Keeps the depth.
    void SetPosition(Vec2 position) { Object().SetPosition(position); }
};

}  // namespace velmora::inline engine
