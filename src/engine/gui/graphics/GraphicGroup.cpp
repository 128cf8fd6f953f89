/*
 * Exposes a group's opacity and switches to content and operations. Opacity goes through its
 * setter, so a value of 1.5 from content becomes 1, while the two flags are written directly.
 */
#include "engine/gui/graphics/GraphicGroup.h"

namespace velmora::inline engine {

void GraphicGroup::Describe(Fields<GraphicGroup>& fields) {
    fields.Add("opacity", &GraphicGroup::SetOpacity)
        .Add("takesPointer", &GraphicGroup::_takesPointer)
        .Add("interactable", &GraphicGroup::_isInteractable)
        .Operation("SetOpacity", &GraphicGroup::SetOpacity)
        .Operation("SetInteractable", &GraphicGroup::SetInteractable);
}

}  // namespace velmora::inline engine
