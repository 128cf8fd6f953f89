#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/base/Chunks.h"
#include "engine/base/Fetch.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/scene/ComponentType.h"

namespace velmora::inline engine {

/// Which placement an object keeps when it is given another parent.
enum class EKeep { LocalPlacement, WorldPlacement };

/// Whether a search also looks at inactive objects. It always looks at the object that it starts from.
enum class ESearch { ActiveOnly, IncludeInactive };

/// A named place in the scene's tree, with components that give it behaviour. A position's z is its depth: among things
/// of equal order, the smaller depth is drawn in front.
///
/// Pointers that it hands out are good until the end of the frame. Keep a `Ref` for longer. Its templates need the
/// whole of `Component` and are defined in Component.h. It, its components and their lists live in `Chunks`, in the
/// order in which they are made.
class SceneObject final : public Tracked, public InChunks {
public:
    /// Use `Scene::CreateObject` or `Instantiate`.
    explicit SceneObject(std::string name);
    ~SceneObject() override;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    /// The names from the root down, for messages.
    std::string Path() const;

    /// The object layer, 0 to 31, by which cameras and physics queries choose. Children have their own.
    int Layer() const { return _layer; }
    void SetLayer(int layer);

    /// Whether this object and all above it are switched on.
    bool IsActive() const { return _active; }
    bool IsActiveSelf() const { return _activeSelf; }
    void SetActive(bool active);

    /// Marks the object, which is destroyed with its children at the end of the frame.
    void Destroy();
    /// Whether it or an object above it is marked.
    bool IsDestroyed() const;
    /// False once the scene has destroyed all that was marked and nothing has been marked since, so that nothing needs
    /// to be looked at to know that it is not marked.
    static bool IsAnythingMarked() { return _isAnythingMarked; }
    /// Makes it a root that scene loads leave alone.
    void KeepAcrossScenes();

    SceneObject* Parent() const { return _parent; }
    void SetParent(SceneObject* parent, EKeep keep = EKeep::LocalPlacement);
    /// Whether it is that object or lies below it.
    bool IsWithin(const SceneObject* ancestor) const;

    // Children that are marked for destruction are skipped by all of these.
    int ChildCount() const;
    SceneObject* Child(int index) const;
    /// A copy, so the children may change while it is walked.
    std::vector<SceneObject*> Children() const;
    /// Walks the children in place. The visitor must not add, move or reorder them.
    template <class Visitor>
    void ForEachChild(Visitor&& visit) const;
    /// The nearest object below this one with that name; "Panel/Title" finds the nearest "Title" below "Panel".
    SceneObject* Find(std::string_view path) const;
    void DestroyChildren();

    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void MoveToLastSibling();

    Vec3 LocalPosition() const { return _localPosition; }
    void SetLocalPosition(Vec3 position);
    void SetLocalPosition(Vec2 position) { SetLocalPosition(Vec3(position, _localPosition.z)); }
    /// Degrees, anticlockwise.
    float LocalRotation() const { return _localRotation; }
    void SetLocalRotation(float degrees);
    Vec2 LocalScale() const { return _localScale; }
    void SetLocalScale(Vec2 scale);

    Vec3 Position() const { return {_toWorld.origin, _worldDepth}; }
    void SetPosition(Vec3 position);
    /// Keeps the depth.
    void SetPosition(Vec2 position);
    float Rotation() const;
    Vec2 Scale() const;
    const Affine& LocalToWorld() const { return _toWorld; }
    /// Goes up each time its placement in the world is worked out anew, whether or not it has changed: what was worked
    /// out from its placement holds while the count is the same.
    std::uint64_t PlacementCount() const { return _placements; }
    Affine WorldToLocal() const { return _toWorld.Inverse(); }

    /// On an active object the component is created and enabled inside this call.
    template <class T>
    T* AddComponent();
    Component* AddComponent(ComponentType& type);
    template <class T>
    T* GetOrAddComponent();

    // `T` is a component class or an interface. Components that are marked for destruction are skipped, and the
    // searches below and above begin with this object.
    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    /// Allocates nothing. The visitor may add components, and meets them too.
    template <class T, class Visitor>
    void ForEachComponent(Visitor&& visit) const;
    /// Those of exactly that type, found by the type that the object keeps beside each: the others are not read.
    template <class Visitor>
    void ForEachComponentOfType(const ComponentType& type, Visitor&& visit) const;
    template <class T>
    T* GetComponentBelow(ESearch search = ESearch::ActiveOnly) const;
    template <class T>
    std::vector<T*> GetComponentsBelow(ESearch search = ESearch::ActiveOnly) const;
    template <class T>
    T* GetComponentAbove() const;

    /// A walk that will move many objects soon asks for each in stages, some objects ahead, so that the memory
    /// answers many at once: its own lines, then the lists of its components and children and the one component that
    /// hears of its moves, which those lines point to, then its children's lines. Each stage reads only what the one
    /// before asked for.
    void FetchLines() const { FetchLinesOf(*this); }
    void FetchLists() const {
        FetchLine(_components.data());
        FetchLine(_children.data());
        FetchLine(_hearer);
    }
    void FetchChildren() const {
        for (const auto& child : _children) child->FetchLines();
    }

private:
    friend class Component;
    friend class Scene;
    friend class Template;

    using Objects = std::vector<std::unique_ptr<SceneObject>, ChunkAllocator<std::unique_ptr<SceneObject>>>;

    /// A component with its class beside it, so that a search by class reads only the list.
    struct Attached {
        std::unique_ptr<Component> component;
        ComponentType* type = nullptr;
    };

    SceneObject& AttachChild(std::unique_ptr<SceneObject> child);
    Component& AttachComponent(ComponentType& type);
    Objects& Siblings() const;
    /// Whether it or an object above it is being finished; what is put there must be finished again before it goes.
    bool IsWithinDying() const { return _dying || (_parent && _parent->IsWithinDying()); }
    bool IsSearched(ESearch search) const { return !_marked && (_activeSelf || search == ESearch::IncludeInactive); }
    template <class T>
    void CollectBelow(ESearch search, std::vector<T*>& found) const;
    void CollectComponents(std::vector<Component*>& components) const;
    /// A walk down a map of thousands of things follows each child to its lists, which have long left the cache: asking
    /// for the next children and their lists while this one is looked at lets the memory answer meanwhile.
    void FetchChildrenAfter(std::size_t index) const { FetchAfter(_children, index); }
    /// The same for a list of objects of any kind, such as the scene's roots, where a map's entities stand.
    static void FetchAfter(const Objects& objects, std::size_t index) {
        if (index + 2 < objects.size()) FetchLine(objects[index + 2].get());
        if (index + 1 < objects.size()) objects[index + 1]->FetchLists();
    }
    /// The same for a walk from the last.
    static void FetchBefore(const Objects& objects, std::size_t index) {
        if (index >= 2) FetchLine(objects[index - 2].get());
        if (index >= 1) objects[index - 1]->FetchLists();
    }

    void RefreshActivity();
    /// Whether it is active whenever its parent is.
    bool SharesActivityOfParent() const;
    void SpreadActivity(bool active, std::vector<Component*>& affected);
    void RefreshTransform();
    /// After a component has gone, any of those that follow it may be one that hears of moves.
    void ForgetWhoHearsOfMoves() {
        _mayHearOfMoves = ~std::uint64_t{0};
        _hearers = EHearers::Unknown;
        _hearer = nullptr;
    }
    /// Sends the move to the components from that index on that may hear of it, as the mask tells, and learns which
    /// do not. A walk from the first also learns whether none or one may hear.
    void TellWhoHearsOfMoves(std::size_t first);
    void Notify(void (Component::*callback)()) const;

    std::string _name;
    SceneObject* _parent = nullptr;
    Objects _children;
    std::vector<Attached, ChunkAllocator<Attached>> _components;

    Affine _toWorld;
    float _worldDepth = 0;
    int _layer = 0;
    std::uint64_t _placements = 0;
    Vec3 _localPosition;
    float _localRotation = 0;
    Vec2 _localScale{1, 1};
    /// A clear bit says that the component at that index does not hear of moves, so that a move need not look at it.
    /// Those from the 64th on are always looked at.
    std::uint64_t _mayHearOfMoves = ~std::uint64_t{0};
    /// Most objects have no component that may hear of moves, or one (a collider). While that is known, a move tells
    /// `_hearer` alone and reads neither the list of components nor the mask. Adding or removing a component makes it
    /// unknown again, until a move has walked the whole list; `Learning` is such a walk under way.
    enum class EHearers : std::uint8_t { None, One, Unknown, Learning };
    Component* _hearer = nullptr;

    /// For every object and component there is.
    static inline bool _isAnythingMarked = false;

    EHearers _hearers = EHearers::Unknown;
    bool _activeSelf = true;
    bool _active = false;
    bool _marked = false;
    bool _dying = false;
    bool _kept = false;
};

}  // namespace velmora::inline engine
