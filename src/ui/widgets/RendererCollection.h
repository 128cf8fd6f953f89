#pragma once

#include <vector>

#include "engine/base/Colour.h"
#include "engine/scene/Component.h"

namespace velmora {

class IRendererTouchpoint;

/// Renderers that are tinted together, and given their own tints back together.
class RendererCollection final : public Component {
public:
    void AddRenderTouchPoint(IRendererTouchpoint* touchpoint);
    void ChangeColour(Colour colour);
    void ResetColor();

private:
    struct Entry {
        Ref<IRendererTouchpoint> touchpoint;
        Colour ownColour;
    };

    std::vector<Entry> _entries;
};

}  // namespace velmora
