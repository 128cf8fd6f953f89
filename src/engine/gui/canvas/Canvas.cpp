/*
 * Fits a canvas to the screen by scaling its object and sizing its rectangle to match, and leaves
 * hit tests to Gui, narrowed to this canvas.
 */
#include "engine/gui/canvas/Canvas.h"

#include "engine/gui/Gui.h"
#include "engine/gui/layout/Rect.h"
#include "engine/platform/Display.h"

namespace velmora::inline engine {
namespace {

constexpr float NARROWEST_ASPECT = 4.0f / 3;

}  // namespace

void Canvas::Describe(Fields<Canvas>& fields) {
    fields.Inherit<GuiLayer>().Add("reference", &Canvas::_reference);
}

Vec2 Canvas::Size() const {
    return Rect::Of(Object()).Size();
}

bool Canvas::IsHit(Vec2 screenPoint) const {
    return Gui::GraphicAt(screenPoint, this);
}

void Canvas::FitToScreen() {
    // At least one pixel, so that the scale, a divisor below, cannot become zero.
    const Vec2 screen = glm::max(Vec2(Display::Size()), 1.0f);
    if (std::exchange(_screenSize, screen) == screen) return;
    // With a reference height of 1080, a screen of 1000 by 1000 gives 750 / 1080, about 0.694, and
    // a size offset of 1440 by 1440.
    const float scale = std::min(screen.y, screen.x / NARROWEST_ASPECT) / _reference.y;
    Object().SetLocalScale(Vec2(scale));
    Rect& rect = Rect::Of(Object());
    rect.SetAnchoredPosition(screen / 2.0f);
    rect.SetSizeOffset(screen / scale);
}

void Canvas::OnEnable() {
    GuiLayer::OnEnable();
    FitToScreen();
}

}  // namespace velmora::inline engine
