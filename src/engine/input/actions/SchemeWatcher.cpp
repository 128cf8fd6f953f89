/*
 * Follows the player's control scheme by the device in use. Watch flattens the schemes into pairs
 * of device and scheme name, and each report of a used device looks up its pair and raises
 * OnChanged if the name differs.
 */
#include "engine/input/actions/SchemeWatcher.h"

#include "engine/input/Devices.h"
#include "engine/input/actions/ControlPath.h"

namespace velmora::inline engine {

void SchemeWatcher::Describe(Fields<SchemeWatcher>& fields) {
    fields.Add("startScheme", &SchemeWatcher::_current);
}

void SchemeWatcher::Watch(std::span<const ControlScheme> schemes) {
    _schemeOfDevice.clear();
    for (const ControlScheme& scheme : schemes) {
        for (const ControlScheme::Device& entry : scheme.devices) {
            if (const auto device = DeviceNamed(entry.path)) _schemeOfDevice.emplace_back(*device, scheme.name);
        }
    }
}

void SchemeWatcher::OnCreate() {
    Devices::OnUsed().Subscribe(this, &SchemeWatcher::OnDeviceUsed);
}

void SchemeWatcher::OnDeviceUsed(EDevice device) {
    // The first match wins, so a device listed in several schemes selects the earliest.
    const auto entry = std::ranges::find(_schemeOfDevice, device, &std::pair<EDevice, std::string>::first);
    if (entry == _schemeOfDevice.end() || entry->second == _current) return;
    // Set before the event, so that listeners read the new scheme.
    _current = entry->second;
    OnChanged.Raise();
}

}  // namespace velmora::inline engine
