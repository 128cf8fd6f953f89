#pragma once

#include <span>
#include <string>

#include "engine/input/DeviceEvent.h"
#include "engine/input/actions/ControlScheme.h"
#include "engine/scene/Component.h"

namespace velmora::inline engine {

/// Knows which control scheme the player is using: that of the device used last. A device that belongs to no scheme
/// changes nothing, and neither does what code does to a mouse.
class SchemeWatcher final : public Component {
public:
    static void Describe(Fields<SchemeWatcher>& fields);

    void Watch(std::span<const ControlScheme> schemes);
    const std::string& CurrentScheme() const { return _current; }

    /// Comes before the actions hear of the event that caused it.
    Event<> OnChanged;

private:
    void OnCreate() override;
    void OnDeviceUsed(EDevice device);

    std::vector<std::pair<EDevice, std::string>> _schemeOfDevice;
    std::string _current;
};

}  // namespace velmora::inline engine
