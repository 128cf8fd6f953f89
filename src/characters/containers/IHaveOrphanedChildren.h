#pragma once

#include <vector>

namespace velmora {

inline namespace engine {
class SceneObject;
}

/// Has objects that belong to it without lying below it in the scene's tree.
class IHaveOrphanedChildren {
public:
    virtual ~IHaveOrphanedChildren() = default;

    virtual std::vector<SceneObject*> GetChildren(bool includeActive, bool includeInactive) const = 0;
};

}  // namespace velmora
