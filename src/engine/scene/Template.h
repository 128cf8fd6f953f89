#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/scene/Component.h"

namespace velmora::inline engine {

/// Where a new object goes. What is not given comes from the template.
struct Placement {
    Placement() = default;
    Placement(SceneObject* under) : parent(under) {}
    Placement(Ref<SceneObject> under) : parent(under) {}
    Placement(Vec3 at, SceneObject* under = nullptr) : parent(under), position(at) {}

    Ref<SceneObject> parent;
    /// In the world.
    std::optional<Vec3> position;
    /// Room on the root for that many components beyond the template's own, which whoever asked for it will add, so
    /// that adding them does not move the list of its components.
    std::size_t componentRoom = 0;
};

/// A tree of objects described in content: a scene, a window, a lamp post. docs/content.md gives the form.
class Template final : public Asset {
public:
    static AssetRef<Template> Parse(std::string name, std::string_view json);

    /// Makes the tree and, where it is active, creates and enables its components before returning.
    SceneObject* Instantiate(const Placement& placement = {}) const;

    /// Makes the tree with all its fields, but outside the scene, so that no callback runs. Throws a `ContentError` for
    /// whatever is wrong with it.
    std::unique_ptr<SceneObject> Build(std::size_t componentRoom = 0) const;

    /// The description, with its includes resolved and its parameters not yet filled in.
    const Json& Expanded() const;

private:
    struct ComponentPlan {
        ComponentType* type;
        DataNode fields;
    };

    /// One object, with all that can be worked out before it is made.
    struct ObjectPlan {
        std::string name;
        bool active = true;
        int layer = 0;
        Vec3 position;
        float rotation = 0;
        Vec2 scale{1, 1};
        std::vector<ComponentPlan> components;
        std::vector<ObjectPlan> children;
    };

    void ReadFrom(const DataNode& node, const FieldTable& fields) override;

    const ObjectPlan& Plan() const;
    static ObjectPlan PlanObject(const DataNode& node);
    static std::unique_ptr<SceneObject> MakeObjects(const ObjectPlan& plan, std::size_t componentRoom = 0);
    static void SetFields(const ObjectPlan& plan, SceneObject& object);

    std::optional<DataDocument> _source;
    // Worked out on first use, so that merely naming a template does not load all that it names.
    mutable std::optional<DataDocument> _expanded;
    mutable std::optional<DataDocument> _resolved;
    mutable std::optional<ObjectPlan> _plan;
    mutable bool _isExpanding = false;
};

/// Instantiates in a later frame. Gives nothing when there is no such template, when the parent has gone meanwhile, or
/// when an object without a parent would end up in another scene than it was meant for.
Task<Ref<SceneObject>> Spawn(AssetRef<Template> source, Placement placement = {});
Task<Ref<SceneObject>> Spawn(std::string_view key, Placement placement = {});

}  // namespace velmora::inline engine
