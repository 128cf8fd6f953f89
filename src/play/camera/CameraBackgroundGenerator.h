#pragma once

#include "engine/base/Colour.h"
#include "engine/scene/Component.h"

namespace velmora {

/// The colour behind the map. The camera above it clears its view to that, so it covers every size and shape of view
/// and costs no drawing.
class CameraBackgroundGenerator final : public Component {
public:
    void ChangeColour(Colour colour);
    Colour GetColour() const;
};

}  // namespace velmora
