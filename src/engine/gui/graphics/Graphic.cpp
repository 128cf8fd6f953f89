/*
 * Holds what drawn components share: a colour, pointer and content flags, and the link to their
 * rectangle and its layout.
 */
#include "engine/gui/graphics/Graphic.h"

#include "engine/gui/layout/Layouts.h"

namespace velmora::inline engine {

void Graphic::Describe(Fields<Graphic>& fields) {
    fields.Add("colour", &Graphic::_colour)
        .Add("takesPointer", &Graphic::_takesPointer)
        .Add("content", &Graphic::_isContent)
        .Operation("SetTint", &Graphic::SetTint)
        .Operation("SetAlpha", &Graphic::SetAlpha);
}

// Looked up on first use and then kept. `OnEnable` calls it just to have the rectangle there
// before layout.
Rect& Graphic::Area() const {
    if (!_area) _area = &Rect::Of(Object());
    return *_area;
}

void Graphic::InvalidateLayout() {
    // Whatever is hidden is laid out when it is shown.
    if (Object().IsActive()) Layouts::Invalidate(Object());
}

void Graphic::OnEnable() {
    Area();
    InvalidateLayout();
}

// If only the component is switched off, its object is still active and is laid out again.
void Graphic::OnDisable() {
    InvalidateLayout();
}

}  // namespace velmora::inline engine
