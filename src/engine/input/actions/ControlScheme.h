#pragma once

#include <string>
#include <vector>

namespace velmora::inline engine {

/// Devices that are used together, such as a keyboard and a mouse. Bindings name it as their group.
struct ControlScheme {
    struct Device {
        std::string path;
        bool isOptional = false;
    };

    std::string name;
    std::vector<Device> devices;
};

}  // namespace velmora::inline engine
