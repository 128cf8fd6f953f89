#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/base/Event.h"
#include "engine/base/Service.h"
#include "engine/input/DeviceStates.h"
#include "engine/input/Touchscreen.h"

namespace velmora::inline engine {

class EventPump;

/// What the player's hands are doing. The state is kept from events alone, and positions are in screen pixels with y
/// up. Whoever must not miss a press that ends within its frame goes by the events and not by the state.
class Devices : public Service<Devices> {
public:
    Devices();
    ~Devices();

    /// Everything that happened since the previous frame, in order.
    static std::span<const DeviceEvent> Events() { return Get()._events; }

    /// The software mouse while that is in use, else the real one.
    static const PointerState& Mouse() { return IsSoftwareMouseInUse() ? SoftwareMouse() : RealMouse(); }
    static const PointerState& RealMouse() { return Get()._realMouse; }
    static const PointerState& SoftwareMouse() { return Get()._softwareMouse; }
    static const PointerState& Pen() { return Get()._pen; }
    static const KeyboardState& Keyboard() { return Get()._keyboard; }
    static const Touchscreen& Fingers() { return Get()._touchscreen; }
    /// All gamepads as one, so that whichever the player picks up works.
    static const GamepadState& Gamepad() { return Get()._gamepad; }
    static bool HasGamepad();

    /// Moves the real pointer, which does not count as the player using the mouse.
    static void WarpMouse(Vec2 position);

    /// The software mouse is moved and pressed by code. Actions and the interface hear of it only while it is in use.
    static bool IsSoftwareMouseInUse() { return Get()._isSoftwareMouseInUse; }
    static void SetSoftwareMouseInUse(bool isInUse);
    static void MoveSoftwareMouse(Vec2 position);
    static void SetSoftwareMouseButton(bool isDown);

    /// Takes a touch device for a pen although its name does not say so.
    static void DeclarePen(std::int64_t touchDevice);

    /// The player has reached for this device. It comes before the event that shows it.
    static Event<EDevice>& OnUsed() { return Get()._onUsed; }
    /// Each event in turn, with the state as it was just after it.
    static Event<const DeviceEvent&>& OnEvent() { return Get()._onEvent; }
    /// All of the frame's events are in. What a listener does to the software mouse still counts for this frame.
    static Event<>& OnUpdated() { return Get()._onUpdated; }

    /// Takes in what the system has reported since the previous frame.
    void Update();

private:
    friend class EventPump;

    void ReportPointer(DeviceEvent event);
    void ReportFinger(std::int64_t finger, DeviceEvent event);
    void ReportKey(DeviceEvent event);
    void ReportGamepad(const GamepadState& state);
    void ReportGamepadButton(int button, bool isDown);
    void ReleaseEverything();

    PointerState& StateOf(EDevice pointingDevice);
    void QueueMouseEvent(EDeviceEvent kind);
    void PublishQueued();
    void Publish(DeviceEvent event);

    PointerState _realMouse;
    PointerState _softwareMouse;
    PointerState _pen;
    KeyboardState _keyboard;
    Touchscreen _touchscreen;
    GamepadState _gamepad;
    bool _isSoftwareMouseInUse = false;

    std::vector<DeviceEvent> _events;
    /// What code did to a mouse. It waits for its turn, so that no event is published in the middle of another.
    std::vector<DeviceEvent> _queued;
    Event<EDevice> _onUsed;
    Event<const DeviceEvent&> _onEvent;
    Event<> _onUpdated;
    std::unique_ptr<EventPump> _pump;
};

}  // namespace velmora::inline engine
