/*
 * Tints a set of renderers and interface graphics together and undoes it again. Each renderer's
 * colour is recorded as it is added, while graphics have no record and go back to white.
 */
#include "ui/widgets/RendererCollection.h"

#include "engine/gui/graphics/Graphic.h"
#include "map/rendering/IRendererTouchpoint.h"

namespace velmora {

void RendererCollection::Describe(Fields<RendererCollection>& fields) {
    fields.Add("_graphics", &RendererCollection::_graphics);
}

void RendererCollection::AddRenderTouchPoint(IRendererTouchpoint* touchpoint) {
    // Add a touchpoint before it is tinted, since its colour at this moment is what ResetColor
    // restores.
    if (touchpoint) _entries.push_back({touchpoint, touchpoint->GetRendererColour()});
}

void RendererCollection::ChangeColour(Colour colour) {
    for (const Entry& entry : _entries) {
        if (entry.touchpoint) entry.touchpoint->SetRendererColour(colour);
    }
    for (const Ref<Graphic>& graphic : _graphics) graphic->SetTint(colour);
}

void RendererCollection::ResetColor() {
    for (const auto& [touchpoint, ownColour] : _entries) {
        if (touchpoint) touchpoint->SetRendererColour(ownColour);
    }
    for (const Ref<Graphic>& graphic : _graphics) graphic->SetTint(Colour::WHITE);
}

}  // namespace velmora
