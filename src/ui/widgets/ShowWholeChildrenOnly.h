#pragma once

#include "engine/scene/Component.h"

namespace velmora {

/// Shows only those of its children that lie wholly within the width of its parent, so that a strip that scrolls
/// under a mask never shows a cut piece of a tile at its ends. The others neither show nor take the pointer.
class ShowWholeChildrenOnly final : public Component {
private:
    void OnAfterFrame() override;
};

}  // namespace velmora
