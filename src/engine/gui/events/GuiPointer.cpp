/*
 * Turns the device events of one pointer into hover, press, drag, click and wheel calls on scene
 * objects. `Handle` stores the event in `_event`, continues a drag, then finds the graphic under
 * the pointer, from which `Hover`, `Press` and `Release` climb to the objects that listen.
 * `_pressed` and `_dragged` are settled at the press, so what follows goes to them wherever the
 * pointer is.
 */
#include "engine/gui/events/GuiPointer.h"

#include "engine/gui/Enabled.h"
#include "engine/gui/Gui.h"
#include "engine/gui/canvas/Canvas.h"
#include "engine/gui/controls/Control.h"
#include "engine/gui/graphics/Graphic.h"

namespace velmora::inline engine {
namespace {

/// In canvas units.
constexpr float DRAG_THRESHOLD = 14;

SceneObject* ObjectAt(Vec2 screenPoint) {
    const Graphic* const graphic = Gui::GraphicAt(screenPoint);
    return graphic ? &graphic->Object() : nullptr;
}

// An object with an enabled `GuiLayer` is the last one looked at, so a climb does not leave its
// layer.
SceneObject* NextUpwards(const SceneObject& object) {
    return EnabledComponent<GuiLayer>(object) ? nullptr : object.Parent();
}

template <class Target>
SceneObject* FirstUpwardsWith(SceneObject* object) {
    for (; object; object = NextUpwards(*object)) {
        bool handles = false;
        object->ForEachComponent<Component>(
            [&](Component& component) { handles |= component.IsActiveAndEnabled() && component.As<Target>(); });
        if (handles) return object;
    }
    return nullptr;
}

// An object counts as reached from itself. With a null `above` the climb runs to its end and the
// answer is false.
bool IsReachedFrom(const SceneObject* object, const SceneObject* above) {
    while (object && object != above) object = NextUpwards(*object);
    return object;
}

// In screen pixels: at a scale factor of 2 the 14 units become 28. Zero lets the first movement
// start the drag.
float DragThresholdOf(const SceneObject& object) {
    const auto* const target = object.GetComponent<IDragTarget>();
    const auto* const canvas = object.GetComponentAbove<Canvas>();
    return !target || !canvas || target->DragsAtOnce() ? 0 : DRAG_THRESHOLD * canvas->ScaleFactor();
}

}  // namespace

void GuiPointer::Handle(const DeviceEvent& event) {
    if (event.kind == EDeviceEvent::PointerCancel || event.kind == EDeviceEvent::PointerLeave) {
        // Releasing over no object sends the up and the end of a drag, but no click. A mere leave
        // keeps the press going.
        if (_isDown && event.kind == EDeviceEvent::PointerCancel) Release(nullptr);
        return Leave();
    }

    _event.device = event.device;
    // Needs the old position, so it comes before the next line. A finger that lands anew gets no
    // delta, or it would seem to jump from where the last one lifted.
    _event.delta = _isPresent || _isDown ? event.position - _event.position : Vec2();
    _event.position = event.position;
    _isPresent = true;
    if (_isDown) Drag();
    // A mouse reports many moves in a frame, and only where it ends up matters.
    if (event.kind == EDeviceEvent::PointerMove) return;

    SceneObject* const object = ObjectAt(event.position);
    Hover(object);
    if (event.kind == EDeviceEvent::Wheel) {
        Tell(FirstUpwardsWith<IWheelTarget>(object), &IWheelTarget::OnWheel, event.wheel);
    } else if (event.button == EMouseButton::Left) {
        // A second down with no up between them first ends the old press, without a click.
        if (_isDown) Release(event.kind == EDeviceEvent::PointerUp ? object : nullptr);
        if (event.kind == EDeviceEvent::PointerDown) Press(object, event.clicks);
        if (!_isDown && event.pointer != DeviceEvent::MOUSE) Leave();
    }
}

void GuiPointer::RefreshHover() {
    if (_isPresent) Hover(ObjectAt(_event.position));
}

void GuiPointer::Leave() {
    _isPresent = false;
    Hover(nullptr);
}

void GuiPointer::Hover(SceneObject* object) {
    // Innermost first. Going backwards also keeps an erase from shifting the entries still to be
    // visited.
    for (std::size_t index = _hovered.size(); index-- > 0;) {
        SceneObject* const former = _hovered[index];
        if (IsReachedFrom(object, former)) continue;
        _hovered.erase(_hovered.begin() + static_cast<std::ptrdiff_t>(index));
        Tell(former, &IHoverTarget::OnPointerExit, _event);
    }

    // Newcomers all go in at this index, each before the one below it. With A kept and the pointer
    // on C, inside B, inside A, the list grows from A, C to A, B, C.
    const auto kept = static_cast<std::ptrdiff_t>(_hovered.size());
    for (; object; object = NextUpwards(*object)) {
        if (std::ranges::find(_hovered, Ref(object)) != _hovered.end()) continue;
        _hovered.emplace(_hovered.begin() + kept, object);
        Tell(object, &IHoverTarget::OnPointerEnter, _event);
    }
}

void GuiPointer::Press(SceneObject* object, int clickCount) {
    _isDown = true;
    _dragged = FirstUpwardsWith<IDragTarget>(object);
    // Starting the search at the drag target passes over the controls inside it, for the press and
    // for the selection.
    if (_dragged && _dragged->GetComponent<IDragTarget>()->ClaimsPress()) object = _dragged;
    _pressed = FirstUpwardsWith<IPressTarget>(object);
    _event.clickCount = clickCount;
    _event.pressPosition = _event.position;

    // Looked up before the listeners run, since they may disable the control. Pressing anything
    // but a usable control clears the selection.
    SceneObject* const selectable = FirstUpwardsWith<Control>(object);
    Tell(_pressed.Get(), &IPressTarget::OnPointerDown, _event);
    const auto* const control = selectable ? selectable->GetComponent<Control>() : nullptr;
    GuiSelection::SetByPointer(control && control->IsUsable() ? selectable : nullptr);
}

void GuiPointer::Drag() {
    if (!_dragged || !_dragged->IsActive() || _event.delta == Vec2()) return;
    if (!_isDragging) {
        if (glm::distance(_event.position, _event.pressPosition) < DragThresholdOf(*_dragged)) return;
        _isDragging = true;
        // Another object that held the press loses it here, so no click follows. An object that is
        // both pressed and dragged keeps it and can still be clicked.
        if (_pressed != _dragged) Tell(std::exchange(_pressed, nullptr).Get(), &IPressTarget::OnPointerUp, _event);
        Tell(_dragged.Get(), &IDragTarget::OnDragBegin, _event);
    }
    Tell(_dragged.Get(), &IDragTarget::OnDrag, _event);
}

void GuiPointer::Release(SceneObject* object) {
    _isDown = false;
    SceneObject* const pressed = std::exchange(_pressed, nullptr);
    // Decided before the up is told, so a listener that hides the object does not cost it the
    // click.
    const bool isClick = pressed && FirstUpwardsWith<IPressTarget>(object) == pressed;
    Tell(pressed, &IPressTarget::OnPointerUp, _event);
    if (isClick) Tell(pressed, &IPressTarget::OnPointerClick, _event);
    if (std::exchange(_isDragging, false)) Tell(_dragged.Get(), &IDragTarget::OnDragEnd, _event);
}

}  // namespace velmora::inline engine
