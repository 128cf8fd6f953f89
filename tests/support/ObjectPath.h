#pragma once

#include <string_view>

#include "engine/scene/SceneObject.h"

namespace velmora {

/// "Panel/Title" names every "Title" that is anywhere below a "Panel".
inline bool IsNamedBy(const SceneObject& object, std::string_view path) {
    const std::size_t separator = path.rfind('/');
    if (object.Name() != path.substr(separator + 1)) return false;
    if (separator == std::string_view::npos) return true;
    for (const SceneObject* above = object.Parent(); above; above = above->Parent()) {
        if (IsNamedBy(*above, path.substr(0, separator))) return true;
    }
    return false;
}

}  // namespace velmora
