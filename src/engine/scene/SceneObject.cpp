/*
 * Keeps a tree of objects in which a parent's `_children`, or the scene's `_roots`, own each
 * object, and spreads changes of placement and activity from an object down to those below it.
 * World placement is worked out anew from the parent downwards and components that listen are
 * told, while a change of activity first gathers the affected components and then calls them in
 * two passes. Destroying only sets a mark and queues the object: the scene later finishes it,
 * which makes it dying and inactive, and frees it. Callbacks may change the tree while it is
 * walked, which is why many loops go by index.
 */
#include "engine/scene/SceneObject.h"

#include <deque>
#include <stdexcept>

#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"

namespace velmora::inline engine {
namespace {

// Searches level by level: each object looked at appends its children to the end of the queue, so
// a match among the children wins over one among the grandchildren. The loop goes by index because
// the queue grows, and may move in memory, under it.
SceneObject* FindNearestBelow(const SceneObject& root, std::string_view name) {
    std::vector<SceneObject*> queue = root.Children();
    for (std::size_t index = 0; index < queue.size(); ++index) {
        SceneObject* const object = queue[index];
        if (object->Name() == name) return object;
        object->ForEachChild([&](SceneObject& child) { queue.push_back(&child); });
    }
    return nullptr;
}

/// Lists of the components that a change of activity reaches, kept for the next change: a switch that reaches a whole
/// map would otherwise first walk it to count them. A callback may switch something else meanwhile, which borrows the
/// list of the next depth, so that each list grows to the most that its depth needs once and is then only reused.
class AffectedList {
public:
    AffectedList() : _list(Borrow()) {}
    ~AffectedList() {
        // Clearing keeps the capacity, which is what the next borrower at this depth gains from.
        // It relies on lists being given back in the reverse order of borrowing, as scopes do.
        _list.clear();
        --_depth;
    }
    AffectedList(const AffectedList&) = delete;
    AffectedList& operator=(const AffectedList&) = delete;

    std::vector<Component*>& operator*() { return _list; }

private:
    static std::vector<Component*>& Borrow() {
        // A deque keeps the lists in place while deeper ones are added.
        if (_depth == _lists.size()) _lists.emplace_back();
        return _lists[_depth++];
    }

    static inline thread_local std::deque<std::vector<Component*>> _lists;
    static inline thread_local std::size_t _depth = 0;
    std::vector<Component*>& _list;
};

}  // namespace

SceneObject::SceneObject(std::string name) : _name(std::move(name)) {}

SceneObject::~SceneObject() {
    // In the order in which the members would go by themselves, the components from the first and then the children,
    // each asked for while the one before it goes: unloading a map frees thousands that have long left the cache.
    for (std::size_t index = 0; index < _components.size(); ++index) {
        if (index + 1 < _components.size()) FetchLine(_components[index + 1].component.get());
        _components[index].component.reset();
    }
    for (std::size_t index = 0; index < _children.size(); ++index) {
        FetchChildrenAfter(index);
        _children[index].reset();
    }
}

std::string SceneObject::Path() const {
    return _parent ? _parent->Path() + "/" + _name : _name;
}

void SceneObject::SetActive(bool active) {
    _activeSelf = active;
    RefreshActivity();
}

// An object is active when its own switch is on, it is not dying and its parent is active.
// Switching on an object below an inactive parent thus changes nothing yet: false equals false,
// and it returns. `SpreadActivity` reaches the object once the parent becomes active.
void SceneObject::RefreshActivity() {
    const bool active = SharesActivityOfParent() && (!_parent || _parent->_active);
    if (active == _active) return;

    AffectedList borrowed;
    std::vector<Component*>& affected = *borrowed;
    SpreadActivity(active, affected);
    // The callbacks may switch things again, so each step looks at the state as it then is.
    for (Component* component : affected) active ? component->CreateIfDue() : component->StopAllRoutines();
    // A second pass, so that every affected component has had its `CreateIfDue` before the first
    // of them may begin to run.
    for (Component* component : affected) component->RefreshRunning();
}

bool SceneObject::SharesActivityOfParent() const {
    return _activeSelf && !_dying;
}

void SceneObject::SpreadActivity(bool active, std::vector<Component*>& affected) {
    _active = active;
    for (const Attached& attached : _components) affected.push_back(attached.component.get());
    // A child that is switched off or dying is passed over with all below it: those are inactive
    // already and stay so whatever happens above.
    for (std::size_t index = 0; index < _children.size(); ++index) {
        FetchChildrenAfter(index);
        if (SceneObject& child = *_children[index]; child.SharesActivityOfParent())
            child.SpreadActivity(active, affected);
    }
}

void SceneObject::Destroy() {
    // A second call does nothing, so an object is queued only once.
    if (std::exchange(_marked, true)) return;
    Scene& scene = Scene::Get();
    scene._markedObjects.emplace_back(this);
    ++scene._marks;
    _isAnythingMarked = true;
}

// An object also counts as destroyed when only an ancestor is marked. The flag spares the walk up
// to the root while nothing at all is marked.
bool SceneObject::IsDestroyed() const {
    if (!_isAnythingMarked) return false;
    for (const SceneObject* object = this; object; object = object->_parent) {
        if (object->_marked) return true;
    }
    return false;
}

void SceneObject::KeepAcrossScenes() {
    // It has to become a root, since a scene load looks at `_kept` on roots only.
    SetParent(nullptr, EKeep::WorldPlacement);
    _kept = true;
}

void SceneObject::SetParent(SceneObject* parent, EKeep keep) {
    if (parent == _parent || _dying) return;
    // `IsWithin` also holds for the object itself. Without this check the objects would own each
    // other in a ring that no root reaches.
    if (parent && parent->IsWithin(this)) throw std::logic_error(Path() + " cannot be put below itself");

    if (keep == EKeep::WorldPlacement) {
        const Vec2 parentScale = parent ? parent->Scale() : Vec2(1);
        // Must come before `_parent` changes, since `Rotation`, `Scale` and `Position` still have
        // to go by the former parent. A world rotation of 90 below a new parent at 30 becomes a
        // local 60, and a world scale of 6 below one of 2 becomes 3. With a parent scale of zero
        // on either axis, the local scale stays as it was rather than being divided by zero.
        _localRotation = Rotation() - (parent ? parent->Rotation() : 0);
        if (parentScale.x != 0 && parentScale.y != 0) _localScale = Scale() / parentScale;
        _localPosition = Position();
        if (parent) _localPosition = {parent->WorldToLocal().Point(_toWorld.origin), _worldDepth - parent->_worldDepth};
    }

    Objects& former = Siblings();
    // From the back, where an object that has just been made is.
    const auto place = std::find_if(former.rbegin(), former.rend(), [this](auto& each) { return each.get() == this; });
    std::unique_ptr<SceneObject> self = std::move(*place);
    // The base of a reverse iterator lies one element further on, hence the `std::next`: for B in
    // A, B, C, `place.base()` is C and `std::next(place).base()` is B.
    former.erase(std::next(place).base());
    // Changed between the two uses of `Siblings`, which goes by `_parent`: the object was taken
    // from the former list and is now added to the new one.
    const SceneObject* const formerParent = std::exchange(_parent, parent);
    Siblings().push_back(std::move(self));
    if (parent && parent->IsWithinDying()) ++Scene::Get()._graftsBelowDying;

    RefreshTransform();
    std::vector<Component*> components;
    CollectComponents(components);
    for (Component* component : components) {
        if (component->_created) component->Send(&Component::OnParentChanged);
    }
    RefreshActivity();
    if (formerParent) formerParent->Notify(&Component::OnChildrenChanged);
    if (parent) parent->Notify(&Component::OnChildrenChanged);
}

bool SceneObject::IsWithin(const SceneObject* ancestor) const {
    return this == ancestor || (_parent && _parent->IsWithin(ancestor));
}

int SceneObject::ChildCount() const {
    return static_cast<int>(std::ranges::count_if(_children, [](const auto& child) { return !child->_marked; }));
}

SceneObject* SceneObject::Child(int index) const {
    for (const auto& child : _children) {
        // The index only counts down on unmarked children. With A, a marked B and C, `Child(1)`
        // gives C. A negative index, or one past the end, gives null.
        if (!child->_marked && index-- == 0) return child.get();
    }
    return nullptr;
}

std::vector<SceneObject*> SceneObject::Children() const {
    std::vector<SceneObject*> children;
    ForEachChild([&](SceneObject& child) { children.push_back(&child); });
    return children;
}

// Commits to the nearest object with the first name: if the rest of the path is not below that
// one, the result is null, even if another object of the same name has it.
SceneObject* SceneObject::Find(std::string_view path) const {
    const std::size_t separator = path.find('/');
    SceneObject* const first = FindNearestBelow(*this, path.substr(0, separator));
    return first && separator != std::string_view::npos ? first->Find(path.substr(separator + 1)) : first;
}

void SceneObject::DestroyChildren() {
    // `Destroy` only marks, so the list does not change during this loop.
    for (const auto& child : _children) child->Destroy();
}

int SceneObject::SiblingIndex() const {
    int index = 0;
    for (const auto& sibling : Siblings()) {
        if (sibling.get() == this) break;
        if (!sibling->_marked) ++index;
    }
    return index;
}

void SceneObject::SetSiblingIndex(int index) {
    Objects& siblings = Siblings();
    const auto place = std::ranges::find(siblings, this, &std::unique_ptr<SceneObject>::get);
    std::unique_ptr<SceneObject> self = std::move(*place);
    const auto formerNext = siblings.erase(place);
    // The object is already out of the list here. Moving A to 1 in A, B, C leaves B, C: B takes
    // the index from 1 to 0, C matches, and the result is B, A, C. Marked siblings do not count,
    // and an index that is too large gives the end.
    const auto next = std::ranges::find_if(siblings, [&](const auto& each) { return !each->_marked && index-- <= 0; });
    const bool hasMoved = next != formerNext;
    siblings.insert(next, std::move(self));
    if (hasMoved && _parent) _parent->Notify(&Component::OnChildrenChanged);
}

void SceneObject::MoveToLastSibling() {
    SetSiblingIndex(static_cast<int>(Siblings().size()));
}

void SceneObject::SetLocalPosition(Vec3 position) {
    if (std::exchange(_localPosition, position) != position) RefreshTransform();
}

void SceneObject::SetLocalRotation(float degrees) {
    if (std::exchange(_localRotation, degrees) != degrees) RefreshTransform();
}

void SceneObject::SetLocalScale(Vec2 scale) {
    if (std::exchange(_localScale, scale) != scale) RefreshTransform();
}

void SceneObject::SetPosition(Vec3 position) {
    if (_parent) position = {_parent->WorldToLocal().Point(position), position.z - _parent->_worldDepth};
    SetLocalPosition(position);
}

void SceneObject::SetPosition(Vec2 position) {
    SetLocalPosition(_parent ? _parent->WorldToLocal().Point(position) : position);
}

float SceneObject::Rotation() const {
    return _localRotation + (_parent ? _parent->Rotation() : 0);
}

Vec2 SceneObject::Scale() const {
    return _parent ? _localScale * _parent->Scale() : _localScale;
}

// The object's own values come first, since the children compute theirs from them. The children's
// listeners are therefore told before this object's own.
void SceneObject::RefreshTransform() {
    const Affine local = Affine::From(_localPosition, _localRotation, _localScale);
    _toWorld = _parent ? _parent->_toWorld * local : local;
    _worldDepth = _localPosition.z + (_parent ? _parent->_worldDepth : 0);
    ++_placements;
    for (std::size_t index = 0; index < _children.size(); ++index) _children[index]->RefreshTransform();
    if (_hearers == EHearers::None) return;
    if (_hearers != EHearers::One) return TellWhoHearsOfMoves(0);
    Component& hearer = *_hearer;
    if (hearer._type->Ignores(EFrequentCallback::TransformChanged)) {
        _hearers = EHearers::None;
    } else if (hearer._created) {
        const std::size_t listed = _components.size();
        hearer.Send(&Component::OnTransformChanged);
        // A walk of the list would also have met those that the listener added.
        if (_components.size() > listed) TellWhoHearsOfMoves(listed);
    }
}

// Tells the components from `first` on. Only a walk from 0 has seen the whole list and may record
// who listens, so that later moves can skip the walk.
void SceneObject::TellWhoHearsOfMoves(std::size_t first) {
    constexpr std::size_t IN_MASK = 64;
    const bool learns = first == 0;
    if (learns) _hearers = EHearers::Learning;
    std::size_t hearers = 0;
    Component* hearer = nullptr;
    for (std::size_t index = first; index < _components.size(); ++index) {
        // One bit for each of the first 64 components, cleared once its type is found to ignore
        // moves, so that the next walk need not read that entry. Those from 64 on are looked at
        // each time, as a shift by 64 or more would be undefined.
        if (index < IN_MASK && !(_mayHearOfMoves >> index & 1)) continue;
        const Attached& attached = _components[index];
        if (attached.type->Ignores(EFrequentCallback::TransformChanged)) {
            if (index < IN_MASK) _mayHearOfMoves &= ~(std::uint64_t{1} << index);
            continue;
        }
        Component& component = *attached.component;
        // Counted even if not created yet, since it will have to be told of later moves.
        ++hearers;
        hearer = &component;
        if (component._created) component.Send(&Component::OnTransformChanged);
    }
    // A component added or removed meanwhile made it unknown again, and a move of this object from a listener has
    // walked the list by itself: either way this walk has not seen the list as it now is.
    if (learns && _hearers == EHearers::Learning) {
        _hearers = hearers == 0 ? EHearers::None : hearers == 1 ? EHearers::One : EHearers::Unknown;
        _hearer = hearers == 1 ? hearer : nullptr;
    }
}

Component* SceneObject::AddComponent(ComponentType& type) {
    Component& component = AttachComponent(type);
    component.CreateIfDue();
    component.RefreshRunning();
    return &component;
}

Component& SceneObject::AttachComponent(ComponentType& type) {
    if (IsWithinDying()) ++Scene::Get()._graftsBelowDying;
    Component& component = *_components.emplace_back(type.Create(), &type).component;
    // What was learned about listeners does not cover the new component, so the next move walks
    // the list again.
    _hearers = EHearers::Unknown;
    component._object = this;
    component._type = &type;
    return component;
}

// Refreshes neither placement nor activity. `Scene::Attach` does the former for a whole tree when
// it is handed over.
SceneObject& SceneObject::AttachChild(std::unique_ptr<SceneObject> child) {
    child->_parent = this;
    if (IsWithinDying()) ++Scene::Get()._graftsBelowDying;
    return *_children.emplace_back(std::move(child));
}

SceneObject::Objects& SceneObject::Siblings() const {
    return _parent ? _parent->_children : Scene::Get()._roots;
}

void SceneObject::CollectComponents(std::vector<Component*>& components) const {
    for (const Attached& attached : _components) components.push_back(attached.component.get());
    for (const auto& child : _children) child->CollectComponents(components);
}

void SceneObject::SetLayer(int layer) {
    if (std::exchange(_layer, layer) != layer) Notify(&Component::OnLayerChanged);
}

void SceneObject::Notify(void (Component::*callback)()) const {
    for (std::size_t index = 0; index < _components.size(); ++index) {
        Component& component = *_components[index].component;
        // Skips components that were never created and those already finished, which a dying
        // object may still hold.
        if (component._created && !component._finished) component.Send(callback);
    }
}

}  // namespace velmora::inline engine
