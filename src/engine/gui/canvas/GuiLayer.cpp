/*
 * Walks the objects of a layer in tree order, parents first, once to draw graphics and once to
 * find the one under the pointer. Where a later graphic paints over an earlier one, a later hit
 * likewise replaces an earlier one. The drawing state is copied for each object visited, so a
 * branch cannot affect its siblings. Enabling a layer enters it in Gui, which starts both walks,
 * and disabling takes it out.
 */
#include "engine/gui/canvas/GuiLayer.h"

#include "engine/gui/Enabled.h"
#include "engine/gui/Gui.h"
#include "engine/gui/controls/Control.h"
#include "engine/gui/graphics/Graphic.h"
#include "engine/gui/graphics/GraphicGroup.h"
#include "engine/gui/graphics/Mask.h"
#include "engine/render/DrawList.h"

namespace velmora::inline engine {
namespace {

/// What an object hands down to those below it while they are drawn.
struct Inherited {
    Box clip;
    float opacity = 1;
    const Control* control = nullptr;
    Colour contentColour;
    /// In screen pixels.
    Vec2 shift;
};

// An object with an enabled layer of its own is left to that layer. While that layer is disabled,
// the object counts as part of the one around it.
template <class Visitor>
void ForEachChildInLayer(const SceneObject& object, Visitor&& visit) {
    object.ForEachChild([&](const SceneObject& child) {
        if (child.IsActive() && !EnabledComponent<GuiLayer>(child)) visit(child);
    });
}

// Changes the inherited state for later graphics on the same object and for the children. That
// happens before the visibility test, so a transparent or clipped background still passes on its
// content colour and shift.
void DrawGraphic(Graphic& graphic, DrawList& list, Inherited& inherited) {
    const Look* const look = graphic.LookFor(inherited.control);
    Brush brush{graphic.Object().LocalToWorld(), graphic.Tint(), look, inherited.opacity * graphic.Tint().a,
                inherited.clip};
    // This is the shift from above. The offset of the graphic's own look is added further down and
    // so moves what follows, not the graphic itself.
    brush.toScreen.origin += inherited.shift;
    brush.colour.a *= inherited.opacity;
    if (graphic.IsContent()) brush.colour = brush.colour * inherited.contentColour;
    if (look) {
        brush.colour = brush.colour * look->colour;
        inherited.contentColour = look->contentColour.value_or(inherited.contentColour);
        inherited.shift += brush.toScreen.Direction(look->contentOffset);
    }

    if (brush.opacity <= 0 || !brush.toScreen.Enclose(graphic.DrawnBounds()).Overlaps(brush.clip)) return;
    list.SetClip(brush.clip);
    Guarded([&] { graphic.Draw(list, brush); });
}

void DrawTree(const SceneObject& object, DrawList& list, Inherited inherited) {
    // Opacities multiply: a group of 0.5 inside another of 0.5 draws at 0.25. At zero the whole
    // branch is skipped.
    if (const auto* group = EnabledComponent<GraphicGroup>(object)) inherited.opacity *= group->Opacity();
    if (inherited.opacity <= 0) return;
    // Unlike groups and masks, a control counts even when it is disabled, since its graphics have
    // to show that state.
    if (const auto* control = object.GetComponent<Control>()) inherited.control = control;
    object.ForEachComponent<Graphic>([&](Graphic& graphic) {
        if (graphic.IsActiveAndEnabled()) DrawGraphic(graphic, list, inherited);
    });

    // The mask takes effect after the object's own graphics are drawn, so it cuts off just what
    // lies below. FindFrontmost keeps the same order.
    if (const auto* mask = EnabledComponent<Mask>(object))
        inherited.clip = inherited.clip.ClippedTo(mask->ScreenBounds());
    if (inherited.clip.IsEmpty()) return;
    ForEachChildInLayer(object, [&](const SceneObject& child) { DrawTree(child, list, inherited); });
}

void FindFrontmost(const SceneObject& object, Vec2 point, Graphic*& found) {
    if (const auto* group = EnabledComponent<GraphicGroup>(object); group && !group->TakesPointer()) return;
    object.ForEachComponent<Graphic>([&](Graphic& graphic) {
        const bool listens = graphic.TakesPointer() && graphic.IsActiveAndEnabled();
        // The search goes on after a hit, since a graphic further along the tree lies in front.
        if (listens && graphic.Area().ContainsScreenPoint(point)) found = &graphic;
    });
    if (const auto* mask = EnabledComponent<Mask>(object); mask && !mask->ScreenBounds().Contains(point)) return;
    ForEachChildInLayer(object, [&](const SceneObject& child) { FindFrontmost(child, point, found); });
}

template <class Visitor>
void ForEachGroupAbove(const SceneObject& object, Visitor&& visit) {
    for (const SceneObject* above = object.Parent(); above; above = above->Parent()) {
        if (const auto* group = EnabledComponent<GraphicGroup>(*above)) visit(*group);
    }
}

}  // namespace

void GuiLayer::Describe(Fields<GuiLayer>& fields) {
    fields.Add("order", &GuiLayer::_order);
}

void GuiLayer::Draw(DrawList& list, const Box& screen) const {
    Inherited inherited;
    inherited.clip = screen;
    // DrawTree starts at the layer's object, so groups above it have to be counted here. Masks
    // above are not, which is what lets an OnTop reach beyond them.
    ForEachGroupAbove(Object(), [&](const GraphicGroup& group) { inherited.opacity *= group.Opacity(); });
    DrawTree(Object(), list, inherited);
}

Graphic* GuiLayer::GraphicAt(Vec2 screenPoint) const {
    bool takesPointer = true;
    ForEachGroupAbove(Object(), [&](const GraphicGroup& group) { takesPointer &= group.TakesPointer(); });
    Graphic* found = nullptr;
    if (takesPointer) FindFrontmost(Object(), screenPoint, found);
    return found;
}

void GuiLayer::OnEnable() {
    Gui::Get().Add(*this);
}

void GuiLayer::OnDisable() {
    Gui::Get().Remove(*this);
}

}  // namespace velmora::inline engine
