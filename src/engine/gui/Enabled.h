#pragma once

#include "engine/scene/Component.h"

namespace velmora::inline engine {

/// The object's component of that class unless it is switched off, whether or not the object is active.
template <class T>
T* EnabledComponent(const SceneObject& object) {
    T* const component = object.GetComponent<T>();
    return component && component->IsEnabled() ? component : nullptr;
}

}  // namespace velmora::inline engine
