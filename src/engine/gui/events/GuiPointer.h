#pragma once

#include <vector>

#include "engine/gui/events/Targets.h"

namespace velmora::inline engine {

/// Follows one mouse, finger or pen over the interface and tells the objects what it does to them.
class GuiPointer {
public:
    void Handle(const DeviceEvent& event);
    /// Once a frame, since things also move, appear and vanish under a pointer that rests.
    void RefreshHover();

private:
    void Leave();
    void Hover(SceneObject* object);
    void Press(SceneObject* object, int clickCount);
    void Drag();
    void Release(SceneObject* object);

    PointerEvent _event;
    /// From the outermost object inwards.
    std::vector<Ref<SceneObject>> _hovered;
    Ref<SceneObject> _pressed;
    Ref<SceneObject> _dragged;
    bool _isPresent = false;
    bool _isDown = false;
    bool _isDragging = false;
};

}  // namespace velmora::inline engine
