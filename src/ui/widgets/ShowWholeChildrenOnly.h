#pragma once

#include "engine/scene/Component.h"

namespace velmora {

/// Shows only those of its children that lie wholly within the width of its parent, so that a strip that scrolls
/// under a mask never shows a cut piece of a tile at its ends. The others neither show nor take the pointer. Under a
/// scroll view it looks again only once the strip has moved, been resized or laid out anew.
class ShowWholeChildrenOnly final : public Component {
private:
    void OnStart() override;
    void OnAfterFrame() override;
    /// Twice, since the scroll view and the row may tell of a change after this frame's look.
    void LookAgain() { _looksDue = 2; }

    int _looksDue = 2;
    bool _isWatched = false;
};

}  // namespace velmora
