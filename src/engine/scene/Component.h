#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/base/Event.h"
#include "engine/base/Time.h"
#include "engine/scene/Routine.h"
#include "engine/scene/SceneObject.h"

namespace velmora::inline engine {

/// One piece of an object's behaviour. Override the callbacks that it needs, and list what content may set in a
/// `static void Describe(Fields<T>&)`.
class Component : public Tracked, public InChunks {
public:
    SceneObject& Object() const { return *_object; }
    ComponentType& Type() const { return *_type; }
    Vec3 Position() const { return _object->Position(); }

    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    /// Whether it is between its enable and disable callbacks.
    bool IsActiveAndEnabled() const { return _running; }

    /// Marks this component, not its object, for destruction at the end of the frame.
    void DestroyComponent();
    bool IsDestroyed() const { return SceneObject::IsAnythingMarked() && (_marked || _object->IsDestroyed()); }

    /// Runs the routine to its first wait. It ends when the object is deactivated, and does not start on one that is.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

    template <class T>
    T* As() {
        return _type->Cast<T>(*this);
    }
    template <class T>
    T* GetComponent() const {
        return _object->GetComponent<T>();
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        return _object->GetComponents<T>();
    }
    template <class T>
    T* GetComponentBelow(ESearch search = ESearch::ActiveOnly) const {
        return _object->GetComponentBelow<T>(search);
    }
    template <class T>
    std::vector<T*> GetComponentsBelow(ESearch search = ESearch::ActiveOnly) const {
        return _object->GetComponentsBelow<T>(search);
    }
    template <class T>
    T* GetComponentAbove() const {
        return _object->GetComponentAbove<T>();
    }
    /// A sibling that content must have provided; its absence is a `ContentError`.
    template <class T>
    T* RequireComponent() const {
        T* sibling = GetComponent<T>();
        if (!sibling) FailMissingSibling(TypeName<T>());
        return sibling;
    }

protected:
    /// Once, when the object is first active. The whole tree and its fields exist, but what follows in it has not been
    /// created yet.
    virtual void OnCreate() {}
    /// After everything that is activated with it has been created.
    virtual void OnEnable() {}
    /// Once, before its first per-frame callback.
    virtual void OnStart() {}
    virtual void OnDisable() {}
    /// Only if it was created. Whatever else is destroyed in the same frame can still be reached.
    virtual void OnDestroy() {}
    /// Before anything is destroyed at the end of the program.
    virtual void OnQuit() {}

    /// A child was added, moved away, reordered or destroyed.
    virtual void OnChildrenChanged() {}
    /// This object, or one above it, has another parent.
    virtual void OnParentChanged() {}
    /// This object is on another layer.
    virtual void OnLayerChanged() {}

private:
    friend class Scene;
    friend class SceneObject;
    friend class Template;

    /// Whether it is marked, which is not worth reading while nothing is.
    bool IsMarked() const { return SceneObject::IsAnythingMarked() && _marked; }

    // The first call of one of these tells the engine that the class has not overridden it. They are private so that
    // no override calls them.
    virtual void OnPhysicsStep() { _type->Ignore(EFrequentCallback::PhysicsStep); }
    virtual void OnFrame() { _type->Ignore(EFrequentCallback::Frame); }
    virtual void OnAfterFrame() { _type->Ignore(EFrequentCallback::AfterFrame); }
    /// The world placement has changed. Sent from creation on, also while disabled.
    virtual void OnTransformChanged() { _type->Ignore(EFrequentCallback::TransformChanged); }

    void Send(void (Component::*callback)());
    void CreateIfDue();
    void RefreshRunning();
    void Finish();
    [[noreturn]] void FailMissingSibling(std::string_view type) const;

    bool IsListedFor(EFrequentCallback kind) const { return _listedFor >> static_cast<int>(kind) & 1; }
    void SetListedFor(EFrequentCallback kind, bool listed) {
        const auto bit = static_cast<std::uint8_t>(1 << static_cast<int>(kind));
        _listedFor = static_cast<std::uint8_t>(listed ? _listedFor | bit : _listedFor & ~bit);
    }

    // All that the engine keeps of every component comes first, beside its identity, in 48 bytes: a walk over
    // thousands of them, such as a frame's callbacks or the finishing of a map that goes, then reads one line of
    // each component that starts at the beginning of a line or a quarter into it, and no more than two of any other.
    SceneObject* _object = nullptr;
    bool _enabled = true;
    bool _created = false;
    bool _started = false;
    bool _running = false;
    bool _marked = false;
    bool _finished = false;
    /// A bit for each kind of frequent callback whose list holds it.
    std::uint8_t _listedFor = 0;
    ComponentType* _type = nullptr;
    /// Those that `StartRoutine` started, made with the first: most components start none.
    struct StartedRoutines : InSmallBlocks {
        std::vector<RoutineHandle> handles;
    };
    std::unique_ptr<StartedRoutines> _routines;
};

template <class Visitor>
void SceneObject::ForEachChild(Visitor&& visit) const {
    for (const auto& child : _children) {
        if (!child->_marked) visit(*child);
    }
}

template <class T>
T* SceneObject::AddComponent() {
    return static_cast<T*>(AddComponent(ComponentType::Of<T>()));
}

template <class T>
T* SceneObject::GetOrAddComponent() {
    T* existing = GetComponent<T>();
    return existing ? existing : AddComponent<T>();
}

template <class T>
T* SceneObject::GetComponent() const {
    for (const auto& [component, type] : _components) {
        if (T* found = type->template Cast<T>(*component); found && !component->IsMarked()) return found;
    }
    return nullptr;
}

template <class Visitor>
void SceneObject::ForEachComponentOfType(const ComponentType& type, Visitor&& visit) const {
    for (std::size_t index = 0; index < _components.size(); ++index) {
        const Attached& attached = _components[index];
        if (attached.type == &type && !attached.component->IsMarked()) visit(*attached.component);
    }
}

template <class T, class Visitor>
void SceneObject::ForEachComponent(Visitor&& visit) const {
    for (std::size_t index = 0; index < _components.size(); ++index) {
        const Attached& attached = _components[index];
        if (T* found = attached.type->template Cast<T>(*attached.component); found && !attached.component->IsMarked()) {
            visit(*found);
        }
    }
}

template <class T>
std::vector<T*> SceneObject::GetComponents() const {
    std::vector<T*> found;
    ForEachComponent<T>([&](T& component) { found.push_back(&component); });
    return found;
}

template <class T>
T* SceneObject::GetComponentBelow(ESearch search) const {
    if (T* own = GetComponent<T>()) return own;
    for (const auto& child : _children) {
        if (T* found = child->IsSearched(search) ? child->template GetComponentBelow<T>(search) : nullptr) return found;
    }
    return nullptr;
}

template <class T>
std::vector<T*> SceneObject::GetComponentsBelow(ESearch search) const {
    std::vector<T*> found;
    CollectBelow(search, found);
    return found;
}

template <class T>
void SceneObject::CollectBelow(ESearch search, std::vector<T*>& found) const {
    ForEachComponent<T>([&](T& component) { found.push_back(&component); });
    for (std::size_t index = 0; index < _children.size(); ++index) {
        FetchChildrenAfter(index);
        if (const SceneObject& child = *_children[index]; child.IsSearched(search)) child.CollectBelow(search, found);
    }
}

template <class T>
T* SceneObject::GetComponentAbove() const {
    T* own = GetComponent<T>();
    return own || !_parent ? own : _parent->GetComponentAbove<T>();
}

namespace detail {

SceneObject& ReadObject(const DataNode& node);
/// The components that a reference may mean: all of its object, or those of the class that it names.
std::vector<Component*> ReadComponents(const DataNode& node);
std::pair<Tracked*, FieldTable::Call> ReadCall(const DataNode& request, const std::type_info& eventArgument);

}  // namespace detail

/// Names an object of the same tree: "Title" is the nearest object of that name, looking first below the component's
/// own object and then ever further up; "Panel/Title" narrows that down; "." is the own object and ".." its parent. A
/// component is the first that fits the field's type, unless a class is named, as in "Title:ScaleTween".
template <class T>
void ReadValue(const DataNode& node, Ref<T>& value) {
    value = nullptr;
    if (node.IsNull()) return;
    if constexpr (std::is_same_v<T, SceneObject>) {
        value = &detail::ReadObject(node);
    } else {
        for (Component* component : detail::ReadComponents(node)) {
            if ((value = component->As<T>())) return;
        }
        node.Fail(fmt::format("\"{}\" has no {}", node.AsText(), TypeName<T>()));
    }
}

/// A list of `{"target": "Panel", "call": "Refresh", "with": 3}`. The call is an operation of one of the target's
/// components, or "SetActive" or "SetEnabled". The target is "." unless given.
template <class... Args>
void ReadValue(const DataNode& node, Event<Args...>& event) {
    using First = std::remove_cvref_t<std::tuple_element_t<0, std::tuple<Args..., std::nullptr_t>>>;
    for (const DataNode& request : node.Items()) {
        auto [target, call] = detail::ReadCall(request, typeid(First));
        event.Subscribe(target, [call = std::move(call)](Args... args) {
            call(std::array<const void*, sizeof...(Args) + 1>{&args...}.front());
        });
    }
}

}  // namespace velmora::inline engine
