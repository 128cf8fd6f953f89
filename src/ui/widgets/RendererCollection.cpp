#include "ui/widgets/RendererCollection.h"

#include "map/rendering/IRendererTouchpoint.h"

namespace velmora {

void RendererCollection::AddRenderTouchPoint(IRendererTouchpoint* touchpoint) {
    if (touchpoint) _entries.push_back({touchpoint, touchpoint->GetRendererColour()});
}

void RendererCollection::ChangeColour(Colour colour) {
    for (const Entry& entry : _entries) {
        if (entry.touchpoint) entry.touchpoint->SetRendererColour(colour);
    }
}

void RendererCollection::ResetColor() {
    for (const auto& [touchpoint, ownColour] : _entries) {
        if (touchpoint) touchpoint->SetRendererColour(ownColour);
    }
}

}  // namespace velmora
