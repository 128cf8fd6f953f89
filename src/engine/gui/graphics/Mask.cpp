/*
 * Works out a clipping box on the screen from the object's rectangle.
 */
#include "engine/gui/graphics/Mask.h"

namespace velmora::inline engine {

void Mask::Describe(Fields<Mask>& fields) {
    fields.Add("margin", &Mask::_margin);
}

Box Mask::ScreenBounds() const {
    // The margin is taken off in the object's own space, so it scales with the object.
    return Object().LocalToWorld().Enclose(_margin.Shrink(Rect::Of(Object()).Bounds()));
}

}  // namespace velmora::inline engine
