#pragma once

#include "engine/input/DeviceEvent.h"
#include "engine/scene/Component.h"

namespace velmora::inline engine {

// What a component implements to hear from the interface. Every enabled component of the addressed object is told.

/// The state of a pointer when something happened to it. Only a mouse's left button presses.
struct PointerEvent {
    EDevice device = EDevice::Mouse;
    /// In screen pixels, like the other two.
    Vec2 position;
    Vec2 pressPosition;
    Vec2 delta;
    /// 2 for the second press of a double click.
    int clickCount = 1;
};

enum class ENavigation { Up, Down, Left, Right };

/// Hears the pointer come and go over its object or anything below it.
class IHoverTarget {
public:
    virtual void OnPointerEnter(const PointerEvent&) {}
    virtual void OnPointerExit(const PointerEvent&) {}

protected:
    ~IHoverTarget() = default;
};

/// The first object upwards from the pointer that has one of these gets the press, and the release wherever it ends.
class IPressTarget {
public:
    virtual void OnPointerDown(const PointerEvent&) {}
    virtual void OnPointerUp(const PointerEvent&) {}
    /// Released over the object that was pressed, and nothing else was dragged.
    virtual void OnPointerClick(const PointerEvent&) {}

protected:
    ~IPressTarget() = default;
};

/// The first object upwards from the press that has one of these gets the drag.
class IDragTarget {
public:
    /// Otherwise the pointer may stray a little before a press becomes a drag.
    virtual bool DragsAtOnce() const { return false; }
    /// Whether the press that begins now is for it alone, and not for a control inside it.
    virtual bool ClaimsPress() const { return false; }
    virtual void OnDragBegin(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnDragEnd(const PointerEvent&) {}

protected:
    ~IDragTarget() = default;
};

/// The first object upwards from the mouse that has one of these gets the wheel.
class IWheelTarget {
public:
    /// Up and right are positive.
    virtual void OnWheel(Vec2 notches) = 0;

protected:
    ~IWheelTarget() = default;
};

/// Hears its object become and stop being the selection, and the keys and buttons that reach it meanwhile.
class ISelectionTarget {
public:
    virtual void OnSelect() {}
    virtual void OnDeselect() {}
    virtual void OnMove(ENavigation) {}
    virtual void OnSubmit() {}
    virtual void OnCancel() {}

protected:
    ~ISelectionTarget() = default;
};

/// Calls a method on each enabled `Target` of the object, even if that has just been hidden.
template <class Target, class... Parameters, class... Arguments>
void Tell(SceneObject* object, void (Target::*method)(Parameters...), const Arguments&... arguments) {
    if (!object) return;
    object->ForEachComponent<Component>([&](Component& component) {
        Target* const target = component.As<Target>();
        if (target && component.IsEnabled()) Guarded([&] { (target->*method)(arguments...); });
    });
}

}  // namespace velmora::inline engine
