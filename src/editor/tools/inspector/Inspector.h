#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace velmora {

/// A panel that shows and changes one kind of component of the selected objects.
class Inspector : public Component {
public:
    /// Has that object's component link itself, if it has one of the panel's kind.
    virtual void Inspect(SceneObject& object) = 0;
    virtual bool HasLinks() const = 0;
};

/// The panel for components of type `T`.
template <class T>
class ArchitectInspector : public Inspector {
public:
    virtual void LinkToObject(T* sub) { _subs.emplace_back(sub); }
    virtual void UnlinkFromObject(T* sub) { std::erase(_subs, sub); }

    void Inspect(SceneObject& object) final {
        if (T* sub = object.GetComponent<T>()) sub->LinkToInspector(*this);
    }
    bool HasLinks() const final { return !_subs.empty(); }

protected:
    std::vector<Ref<T>> _subs;
};

}  // namespace velmora
