#pragma once

#include <functional>

namespace velmora {

inline namespace engine {
class SceneObject;
}

/// A component that shows its object in its own way, and calls back (if asked to) when that is done.
class IEnableOverride {
public:
    virtual ~IEnableOverride() = default;
    virtual void Enable(std::function<void()> endCallback) = 0;
};

/// A component that hides its object in its own way.
class IDisableOverride {
public:
    virtual ~IDisableOverride() = default;
    virtual void Disable() = 0;
};

/// A component that destroys its object in its own time.
class IDestroyOverride {
public:
    virtual ~IDestroyOverride() = default;
    virtual void Destroy() = 0;
};

/// Shows, hides and destroys objects so that they may animate it. A missing object is ignored.
namespace SceneObjectExtension {

/// Only an object with an `IEnableOverride` calls back.
void Enable(SceneObject* object, std::function<void()> endCallback = {});
void Disable(SceneObject* object);
void Destroy(SceneObject* object);

inline void SetShown(SceneObject* object, bool shown) {
    shown ? Enable(object) : Disable(object);
}

}  // namespace SceneObjectExtension
}  // namespace velmora
