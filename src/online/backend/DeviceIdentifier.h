#pragma once

#include <string>

namespace velmora {

/// The secret with which this device logs in. It has a file of its own, so that clearing the settings does not lose the
/// account.
std::string DeviceIdentifier();

}  // namespace velmora
