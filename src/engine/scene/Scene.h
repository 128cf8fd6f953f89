#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/base/Service.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

namespace velmora::inline engine {

/// Every object that exists: those of the loaded scene, and those kept from earlier ones.
class Scene : public Service<Scene> {
public:
    ~Scene();

    /// An empty, active object.
    static SceneObject* CreateObject(std::string name, SceneObject* parent = nullptr);

    /// At the end of the frame, destroys all that is not kept and then makes the template's children the scene's roots.
    /// Finishes in the frame after. Of two loads in one frame only the later happens.
    static Routine Load(AssetRef<Template> scene);
    /// The same at once, and so only between frames.
    void LoadNow(const AssetRef<Template>& scene);

    /// The template that was loaded last.
    static const AssetRef<Template>& Current() { return Get()._current; }
    static int LoadCount() { return Get()._loadCount; }

    /// Grows whenever an object or a component is marked for destruction, which nothing is told of, so that what keeps
    /// some of them can tell whether it needs to look again.
    static std::uint64_t MarkCount() { return Get()._marks; }

    static std::vector<SceneObject*> Roots();
    /// The first object with that name or path, active or not. It searches the whole scene.
    static SceneObject* Find(std::string_view path);
    /// Searches the whole scene, in tree order.
    template <class T>
    static std::vector<T*> FindComponents(ESearch search = ESearch::ActiveOnly) {
        std::vector<T*> found;
        const auto& roots = Get()._roots;
        for (std::size_t index = 0; index < roots.size(); ++index) {
            SceneObject::FetchAfter(roots, index);
            if (roots[index]->IsSearched(search)) roots[index]->CollectBelow(search, found);
        }
        return found;
    }

    void StartNewComponents();
    void RunPhysicsStep() { Run(EFrequentCallback::PhysicsStep, &Component::OnPhysicsStep); }
    void RunFrame() { Run(EFrequentCallback::Frame, &Component::OnFrame); }
    void RunAfterFrame() { Run(EFrequentCallback::AfterFrame, &Component::OnAfterFrame); }
    /// Destroys what is marked, and loads the scene that was asked for.
    void EndFrame();
    void SendQuit();
    void DestroyEverything();

private:
    friend class Component;
    friend class SceneObject;
    friend class Template;

    /// Hands a finished tree to its parent, without activating it.
    SceneObject& Attach(std::unique_ptr<SceneObject> object, SceneObject* parent);
    void Enlist(Component& component);
    void Run(EFrequentCallback kind, void (Component::*callback)());

    void DestroyMarked();
    /// `components` is room for the components of the object and those below it.
    static void Finish(SceneObject& object, std::vector<Component*>& components);
    void Release(const std::vector<Ref<SceneObject>>& objects, const std::vector<Ref<Component>>& components,
                 std::vector<Component*>& belowObject, bool grafted);
    /// Frees the dying objects of a list in its order, and closes the gaps they leave.
    static void FreeDying(SceneObject::Objects& objects);

    SceneObject::Objects _roots;
    std::vector<Ref<Component>> _unstarted;
    std::array<std::vector<Ref<Component>>, static_cast<int>(EFrequentCallback::COUNT)> _listeners;
    std::vector<Ref<SceneObject>> _markedObjects;
    std::vector<Ref<Component>> _markedComponents;
    AssetRef<Template> _current;
    AssetRef<Template> _requested;
    int _loadCount = 0;
    std::uint64_t _marks = 0;
    /// How many passes of `DestroyMarked` are under way, one inside another's callbacks.
    int _destroyingMarked = 0;
    /// Grows whenever an object or a component is put below an object that is being finished.
    std::uint64_t _graftsBelowDying = 0;
};

}  // namespace velmora::inline engine
