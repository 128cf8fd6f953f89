#pragma once

#include <vector>

#include "engine/base/Colour.h"
#include "engine/scene/Component.h"

namespace velmora {

inline namespace engine {
class Graphic;
}

class IRendererTouchpoint;

/// Renderers that are tinted together, and given their own tints back together.
class RendererCollection final : public Component {
public:
    static void Describe(Fields<RendererCollection>& fields);

    void AddRenderTouchPoint(IRendererTouchpoint* touchpoint);
    void ChangeColour(Colour colour);
    void ResetColor();

private:
    struct Entry {
        Ref<IRendererTouchpoint> touchpoint;
        Colour ownColour;
    };

    std::vector<Entry> _entries;
    /// Pictures of the interface, with no tint of their own, that stand in for renderers.
    std::vector<Ref<Graphic>> _graphics;
};

}  // namespace velmora
