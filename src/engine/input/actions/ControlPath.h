#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/input/DeviceEvent.h"

namespace velmora::inline engine {

/// Gives a control's value just after an event: a button or an axis in x alone. The wheel and a tap have a value only
/// in their own event.
using ControlReader = std::function<Vec2(const DeviceEvent&)>;

/// One key, button, stick or position of a device.
struct DeviceControl {
    EDevice device;
    ControlReader read;
};

/// The device that a path such as `<Mouse>` names; none for a kind that the engine does not support.
std::optional<EDevice> DeviceNamed(std::string_view devicePath);

/// The controls that a path names, whatever its case: `<Keyboard>/g` is a key by its place and `<Keyboard>/#(Z)` by its
/// letter, `*/{Submit}` is every device's control with that usage, `<Touchscreen>/touch*/press` that of every finger.
/// An unsupported device has no controls; a control that a supported device lacks is a `ContentError`.
std::vector<DeviceControl> ControlsAt(std::string_view path);

/// Names in paths and composites are compared in this form.
std::string FoldedName(std::string_view name);

}  // namespace velmora::inline engine
