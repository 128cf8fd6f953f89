#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/input/DeviceEvent.h"

namespace velmora::inline engine {

/// One entry of an action's bindings: a control, a composite, or a part of the composite that comes before it.
struct Binding {
    /// Whether it has whichever of the mask's id, path and action are given, and one of its groups if any are.
    bool Matches(const Binding& mask) const;

    std::string id;
    /// A composite's own name, or a part's role.
    std::string name;
    /// A control path, or the type of a composite.
    std::string path;
    /// The control schemes that it belongs to, separated by ";".
    std::string groups;
    std::string action;
    bool isComposite = false;
    bool isPartOfComposite = false;
};

/// Narrows down which controls are listened to. By default all are.
struct BindingFilter {
    std::optional<Binding> mask;
    std::optional<std::vector<EDevice>> devices;
};

}  // namespace velmora::inline engine
