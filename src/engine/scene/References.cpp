// How content names other objects, components and operations of its tree.

#include "engine/scene/Component.h"

namespace velmora::inline engine {
namespace {

// Puts the setter in a table of its own, so that a built-in switch is bound in the same way as an
// operation that a class describes.
template <class T>
FieldTable::Call BindSwitch(T& target, void (T::*setter)(bool), const DataNode& request, const std::type_info& given) {
    FieldTable table;
    Fields<T>(table).Operation("switch", setter);
    return (*table.FindOperation("switch"))(&target, request, given);
}

SceneObject* FindNearest(SceneObject* from, std::string_view name) {
    for (; from; from = from->Parent()) {
        if (SceneObject* below = from->Find(name)) return below;
        if (from->Name() == name) return from;
    }
    return nullptr;
}

SceneObject* Follow(SceneObject* object, std::string_view path) {
    for (bool isFirst = true; object && !path.empty(); isFirst = false) {
        const std::string_view step = path.substr(0, path.find('/'));
        // The last step has no slash after it, hence the limit. "Panel/Title" loses 6 characters
        // and leaves "Title", which then loses 5 rather than 6.
        path.remove_prefix(std::min(step.size() + 1, path.size()));
        if (step == "..") {
            object = object->Parent();
        } else if (step != ".") {
            // Only a name in first place is looked for further up. In "../Title" it comes second,
            // so it must lie below the parent.
            object = isFirst ? FindNearest(object, step) : object->Find(step);
        }
    }
    return object;
}

}  // namespace

SceneObject& detail::ReadObject(const DataNode& node) {
    const std::string_view text = node.AsText();
    // What follows a colon names a class and is cut off. With nothing before the colon the path is
    // empty, which gives the scope itself.
    SceneObject* object = Follow(node.Scope(), text.substr(0, text.find(':')));
    if (!object) node.Fail(fmt::format("there is no object \"{}\"", text));
    return *object;
}

std::vector<Component*> detail::ReadComponents(const DataNode& node) {
    std::vector<Component*> components = ReadObject(node).GetComponents<Component>();
    const std::string_view text = node.AsText();
    const std::size_t separator = text.find(':');
    if (separator == std::string_view::npos) return components;
    // The name must be that of the component's own class, not of a base. If none fits, the list is
    // empty and the caller deals with it.
    std::erase_if(components, [&](Component* each) { return each->Type().Name() != text.substr(separator + 1); });
    return components;
}

std::pair<Tracked*, FieldTable::Call> detail::ReadCall(const DataNode& request, const std::type_info& eventArgument) {
    const std::string& name = request.At("call").AsText();
    const std::optional<DataNode> target = request.Find("target");
    SceneObject& object = target ? ReadObject(*target) : *request.Scope();
    const std::vector<Component*> components = target ? ReadComponents(*target) : object.GetComponents<Component>();

    for (Component* component : components) {
        if (const auto* bind = component->Type().DescribedFields().FindOperation(name)) {
            // The cast gives the address of the whole object, whichever base the pointer was to,
            // as the operation belongs to the component's own class.
            return {component, (*bind)(dynamic_cast<void*>(component), request, eventArgument)};
        }
    }
    if (name == "SetActive") return {&object, BindSwitch(object, &SceneObject::SetActive, request, eventArgument)};
    // Only a single component leaves no doubt which one is meant. A target with several needs a
    // class name, as in "Panel:ScaleTween".
    if (name == "SetEnabled" && components.size() == 1) {
        return {components.front(), BindSwitch(*components.front(), &Component::SetEnabled, request, eventArgument)};
    }
    request.Fail(fmt::format("\"{}\" has no operation \"{}\"", object.Name(), name));
}

}  // namespace velmora::inline engine
