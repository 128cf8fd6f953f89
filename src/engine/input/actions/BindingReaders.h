#pragma once

#include <span>

#include "engine/input/actions/Binding.h"
#include "engine/input/actions/ControlPath.h"

namespace velmora::inline engine {

/// One reader for each control that is bound by itself and one for each composite, leaving out what the filter does.
/// A control, composite or part that does not exist is a `ContentError`.
std::vector<ControlReader> ReadersOf(std::span<const Binding> bindings, const BindingFilter& filter);

}  // namespace velmora::inline engine
