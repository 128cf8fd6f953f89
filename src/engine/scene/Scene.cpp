#include "engine/scene/Scene.h"

#include <stdexcept>

namespace velmora::inline engine {
namespace {

constexpr EFrequentCallback PER_FRAME_CALLBACKS[] = {EFrequentCallback::PhysicsStep, EFrequentCallback::Frame,
                                                     EFrequentCallback::AfterFrame};

}  // namespace

Scene::~Scene() {
    DestroyEverything();
}

SceneObject* Scene::CreateObject(std::string name, SceneObject* parent) {
    SceneObject& object = Get().Attach(std::make_unique<SceneObject>(std::move(name)), parent);
    object.RefreshActivity();
    if (parent) parent->Notify(&Component::OnChildrenChanged);
    return &object;
}

SceneObject& Scene::Attach(std::unique_ptr<SceneObject> object, SceneObject* parent) {
    object->_parent = parent;
    if (parent && parent->IsWithinDying()) ++_graftsBelowDying;
    SceneObject& attached = *object;
    attached.Siblings().push_back(std::move(object));
    attached.RefreshTransform();
    return attached;
}

Routine Scene::Load(AssetRef<Template> scene) {
    if (!scene) throw std::logic_error("There is no scene to load");
    Get()._requested = std::move(scene);
    co_await Until([] { return !Get()._requested; });
}

void Scene::LoadNow(const AssetRef<Template>& scene) {
    // Repeated, since what is destroyed may leave new objects behind.
    const auto isLeft = [](const auto& root) { return !root->_kept; };
    while (std::ranges::any_of(_roots, isLeft)) {
        for (const auto& root : _roots) {
            if (isLeft(root)) root->Destroy();
        }
        DestroyMarked();
    }

    _current = scene;
    ++_loadCount;
    Time::Get().MarkSceneLoaded();

    // Activated under a common root, so that the whole scene is created before any of it is enabled.
    SceneObject& holder = Attach(scene->Build(), nullptr);
    std::vector<Component*> components;
    holder.SpreadActivity(true, components);
    for (auto& child : std::exchange(holder._children, {})) Attach(std::move(child), nullptr);
    std::erase_if(_roots, [&](const auto& root) { return root.get() == &holder && root->_components.empty(); });
    for (Component* component : components) component->CreateIfDue();
    for (Component* component : components) component->RefreshRunning();
}

std::vector<SceneObject*> Scene::Roots() {
    std::vector<SceneObject*> roots;
    for (const auto& root : Get()._roots) {
        if (!root->_marked) roots.push_back(root.get());
    }
    return roots;
}

SceneObject* Scene::Find(std::string_view path) {
    const std::size_t separator = path.find('/');
    for (SceneObject* root : Roots()) {
        const bool beginsHere = root->Name() == path.substr(0, separator);
        if (beginsHere && separator == std::string_view::npos) return root;
        if (SceneObject* found = root->Find(beginsHere ? path.substr(separator + 1) : path)) return found;
    }
    return nullptr;
}

void Scene::Enlist(Component& component) {
    if (!component._started) {
        _unstarted.emplace_back(&component);
        return;
    }
    for (const EFrequentCallback kind : PER_FRAME_CALLBACKS) {
        const int index = static_cast<int>(kind);
        if (component.IsListedFor(kind) || component._type->Ignores(kind)) continue;
        component.SetListedFor(kind, true);
        _listeners[index].emplace_back(&component);
    }
}

void Scene::StartNewComponents() {
    for (std::size_t index = 0; index < _unstarted.size(); ++index) {
        Component* const component = _unstarted[index];
        if (!component || !component->_running || component->_started) continue;
        component->_started = true;
        Enlist(*component);
        component->Send(&Component::OnStart);
    }
    _unstarted.clear();
}

void Scene::Run(EFrequentCallback kind, void (Component::*callback)()) {
    StartNewComponents();
    std::vector<Ref<Component>>& listeners = _listeners[static_cast<int>(kind)];
    for (std::size_t index = 0, count = listeners.size(); index < count; ++index) {
        Component* const component = listeners[index];
        if (component && component->_running) component->Send(callback);
    }
    std::erase_if(listeners, [kind](Component* component) {
        if (!component) return true;
        const bool stays = component->_running && !component->_type->Ignores(kind);
        component->SetListedFor(kind, stays);
        return !stays;
    });
}

void Scene::EndFrame() {
    DestroyMarked();
    if (_requested) Guarded([this] { LoadNow(std::exchange(_requested, nullptr)); });
}

void Scene::SendQuit() {
    std::vector<Component*> components;
    for (const auto& root : _roots) root->CollectComponents(components);
    for (Component* component : components) {
        if (component->_created) component->Send(&Component::OnQuit);
    }
}

void Scene::DestroyEverything() {
    while (!_roots.empty()) {
        for (const auto& root : _roots) root->Destroy();
        DestroyMarked();
    }
}

void Scene::DestroyMarked() {
    // The components of one object after another, in a list that keeps its room for the next: a map that is unloaded
    // has thousands of objects.
    std::vector<Component*> belowObject;
    ++_destroyingMarked;
    while (!_markedObjects.empty() || !_markedComponents.empty()) {
        const std::vector<Ref<SceneObject>> objects = std::exchange(_markedObjects, {});
        const std::vector<Ref<Component>> components = std::exchange(_markedComponents, {});
        const std::uint64_t graftsBefore = _graftsBelowDying;
        for (Component* component : components) {
            if (component) component->Finish();
        }
        for (SceneObject* object : objects) {
            if (object) Finish(*object, belowObject);
        }
        Release(objects, components, belowObject, _graftsBelowDying != graftsBefore);
    }
    // All that was marked is gone, unless a callback of an outer pass, which still holds some, has come here. One that
    // failed on the way leaves things marked for good, and they are looked at from then on.
    if (--_destroyingMarked == 0) SceneObject::_isAnythingMarked = false;
}

void Scene::Finish(SceneObject& object, std::vector<Component*>& components) {
    object._dying = true;
    object.RefreshActivity();
    components.clear();
    object.CollectComponents(components);
    for (Component* component : components) component->Finish();
}

void Scene::Release(const std::vector<Ref<SceneObject>>& objects, const std::vector<Ref<Component>>& components,
                    std::vector<Component*>& belowObject, bool grafted) {
    OrderedSet<Ref<SceneObject>> parents;
    for (SceneObject* object : objects) {
        // A callback may have put a living object or component below one that was already finished. Only then is the
        // tree walked again: a map that is unloaded has thousands of objects that have long left the cache.
        if (object && grafted) Finish(*object, belowObject);
        if (object && object->_parent) parents.Add(object->_parent);
    }

    for (Component* component : components) {
        if (!component) continue;
        SceneObject& object = *component->_object;
        std::erase_if(object._components, [=](auto& each) { return each.component.get() == component; });
        object.ForgetWhoHearsOfMoves();
    }
    FreeDying(_roots);
    for (SceneObject* parent : parents) {
        if (parent) FreeDying(parent->_children);
    }
    for (SceneObject* parent : parents) {
        if (parent) parent->Notify(&Component::OnChildrenChanged);
    }
}

void Scene::FreeDying(SceneObject::Objects& objects) {
    // From the last, each while the ones before it are asked for. The entities of a map that is unloaded stand side by
    // side here and have just been finished from the first to the last: of a large map, only the last ones are still
    // in the cache, and a walk in the same order would find none of them there.
    for (std::size_t index = objects.size(); index-- > 0;) {
        SceneObject::FetchBefore(objects, index);
        if (objects[index]->_dying) objects[index].reset();
    }
    std::erase(objects, nullptr);
}

}  // namespace velmora::inline engine
