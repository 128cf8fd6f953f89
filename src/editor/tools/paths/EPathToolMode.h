#pragma once

namespace velmora {

enum class EPathToolMode {
    /// The points can be changed, and the character is locked in the selection.
    Edit,
    /// Only the line is shown.
    Visual
};

}  // namespace velmora
