/*
 * Turns a description into live objects in steps whose results are kept: includes are expanded,
 * parameters get their defaults, and the outcome becomes a plan. Build makes the whole tree from
 * that plan outside the scene, then fills in the fields. Instantiate attaches the tree, places it
 * and only then activates it; Spawn does so after waiting a frame, if the place is still there.
 */
#include "engine/scene/Template.h"

#include <nlohmann/json.hpp>

#include "engine/assets/Assets.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TemplateIncludes.h"
#include "engine/scene/TypeRegistry.h"

namespace velmora::inline engine {

AssetRef<Template> Template::Parse(std::string name, std::string_view json) {
    const auto parsed = std::make_shared<Template>();
    parsed->_source = DataDocument::Parse(std::move(name), json);
    return parsed;
}

void Template::ReadFrom(const DataNode& node, const FieldTable&) {
    _source.emplace(node.Document().File(), node.Raw());
}

const Json& Template::Expanded() const {
    if (!_expanded) {
        // The flag is still set when an include leads back here: if A includes B and B includes A,
        // the second call on A finds no result yet and fails instead of recursing without end.
        if (std::exchange(_isExpanding, true)) _source->Root().Fail("it includes itself");
        _expanded.emplace(_source->File(), ExpandIncludes(_source->Root()));
    }
    return _expanded->Root().Raw();
}

const Template::ObjectPlan& Template::Plan() const {
    if (!_plan) {
        // The plan's components hold nodes of this document, so it is kept beside the plan.
        _resolved.emplace(_source->File(), WithDefaultParameters(Expanded()));
        _plan = PlanObject(_resolved->Root());
        if (_plan->name.empty()) _plan->name = AssetName();
    }
    return *_plan;
}

Template::ObjectPlan Template::PlanObject(const DataNode& node) {
    ObjectPlan plan;
    for (const auto& [key, value] : node.Members()) {
        if (key == "name") {
            ReadValue(value, plan.name);
        } else if (key == "active") {
            ReadValue(value, plan.active);
        } else if (key == "layer") {
            ReadValue(value, plan.layer);
        } else if (key == "position") {
            ReadValue(value, plan.position);
        } else if (key == "rotation") {
            ReadValue(value, plan.rotation);
        } else if (key == "scale") {
            ReadValue(value, plan.scale);
        } else if (key == "children") {
            for (const DataNode& child : value.Items()) plan.children.push_back(PlanObject(child));
        } else if (ComponentType* type = TypeRegistry::Get().FindComponent(key.substr(0, key.find('#')))) {
            // What follows a '#' only keeps keys apart, so "X#1" and "X#2" both name X. A null
            // leaves the component out, so an including object can drop one that the included
            // template has.
            if (!value.IsNull()) plan.components.push_back({type, value});
        } else {
            value.Fail("unknown component");
        }
    }
    return plan;
}

std::unique_ptr<SceneObject> Template::Build(std::size_t componentRoom) const {
    std::unique_ptr<SceneObject> root = MakeObjects(Plan(), componentRoom);
    root->RefreshTransform();
    // A second pass, so that every object and component of the tree exists before any field is
    // read.
    SetFields(Plan(), *root);
    return root;
}

std::unique_ptr<SceneObject> Template::MakeObjects(const ObjectPlan& plan, std::size_t componentRoom) {
    auto object = std::make_unique<SceneObject>(plan.name);
    object->_activeSelf = plan.active;
    object->_layer = plan.layer;
    object->_localPosition = plan.position;
    object->_localRotation = plan.rotation;
    object->_localScale = plan.scale;
    object->_components.reserve(plan.components.size() + componentRoom);
    object->_children.reserve(plan.children.size());
    for (const ComponentPlan& component : plan.components) object->AttachComponent(*component.type);
    for (const ObjectPlan& child : plan.children) object->AttachChild(MakeObjects(child));
    return object;
}

void Template::SetFields(const ObjectPlan& plan, SceneObject& object) {
    static constexpr std::string_view RESERVED[] = {"enabled"};
    for (std::size_t index = 0; index < plan.components.size(); ++index) {
        const auto& [type, fields] = plan.components[index];
        // The indices match because MakeObjects attaches in the plan's order; the lists must not
        // be reordered in between.
        Component& component = *object._components[index].component;
        if (const auto enabled = fields.Find("enabled")) component._enabled = enabled->AsBool();
        // The cast to void* gives the address of the whole component, which need not be that of
        // its Component part.
        type->DescribedFields().Read(dynamic_cast<void*>(&component), fields.WithScope(&object), RESERVED);
    }
    for (std::size_t index = 0; index < plan.children.size(); ++index) {
        SetFields(plan.children[index], *object._children[index]);
    }
}

SceneObject* Template::Instantiate(const Placement& placement) const {
    SceneObject* const parent = placement.parent;
    SceneObject& object = Scene::Get().Attach(Build(placement.componentRoom), parent);
    if (placement.position) object.SetPosition(*placement.position);
    // Activation comes after placing, so that callbacks that it runs find the object where it
    // belongs.
    object.RefreshActivity();
    if (parent) parent->Notify(&Component::OnChildrenChanged);
    return &object;
}

Task<Ref<SceneObject>> Spawn(AssetRef<Template> source, Placement placement) {
    const int scene = Scene::LoadCount();
    co_await NextFrame();
    const Ref<SceneObject>& parent = placement.parent;
    // A set identity means that a parent was asked for, which must then still be there. Otherwise
    // the load count decides: 3 before the wait and 4 after it gives nothing.
    const bool hasPlace =
        parent.TargetIdentity().IsSet() ? parent && !parent->IsDestroyed() : scene == Scene::LoadCount();
    co_return source&& hasPlace ? source->Instantiate(placement) : nullptr;
}

Task<Ref<SceneObject>> Spawn(std::string_view key, Placement placement) {
    // This is no coroutine itself: the key is looked up before it returns, so the key's text need
    // not outlive the call.
    return Spawn(Assets::Find<Template>(key), placement);
}

}  // namespace velmora::inline engine
