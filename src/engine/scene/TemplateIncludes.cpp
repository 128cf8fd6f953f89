/*
 * Resolves includes and parameters on plain JSON, before any object is planned. An included
 * template arrives already expanded, has its parameters replaced, and is then overridden by what
 * stands beside the include. Since that order holds, a "$name" beside an include belongs to the
 * including template, whose own parameters are filled in later.
 */
#include "engine/scene/TemplateIncludes.h"

#include <nlohmann/json.hpp>

#include "engine/assets/Assets.h"
#include "engine/scene/Template.h"

namespace velmora::inline engine {
namespace {

// Replaces only whole strings: "$width" may become the number 5, while "a $width" stays. A name
// without an argument is left for an outer template to fill, and a replacement is not searched
// again, so passing "$x" for x does not loop.
void Substitute(Json& value, const Json& arguments) {
    if (value.is_structured()) {
        for (Json& item : value) Substitute(item, arguments);
    } else if (value.is_string() && value.get_ref<const std::string&>().starts_with('$')) {
        const auto argument = arguments.find(value.get<std::string>().substr(1));
        if (argument != arguments.end()) value = *argument;
    }
}

Json TakeParameters(Json& expanded) {
    Json parameters = expanded.value("parameters", Json::object());
    expanded.erase("parameters");
    return parameters;
}

Json Included(const DataNode& object) {
    const DataNode key = object.At("include");
    const auto included = Assets::Find<Template>(key.AsText());
    if (!included) key.Fail(fmt::format("unknown template \"{}\"", key.AsText()));

    // A copy, as the included template keeps its own expansion for others. Its defaults are the
    // first arguments: with {"a": 1, "b": 2} declared and {"b": 3} given, a is 1 and b is 3.
    Json result = included->Expanded();
    Json arguments = TakeParameters(result);
    if (const auto with = object.Find("with")) {
        for (const auto& [name, value] : with->Members()) {
            if (!arguments.contains(name)) value.Fail("unknown parameter");
            arguments[std::string(name)] = value.Raw();
        }
    }
    Substitute(result, arguments);
    if (!result.contains("name")) result["name"] = included->AssetName();
    return result;
}

Json* FindBelow(Json& object, std::string_view path) {
    const std::size_t separator = path.find('/');
    std::vector<Json*> queue{&object};
    for (std::size_t index = 0; index < queue.size(); ++index) {
        if (!queue[index]->contains("children")) continue;
        for (Json& child : queue[index]->at("children")) {
            if (child.value("name", "") != path.substr(0, separator)) {
                queue.push_back(&child);
            } else {
                // The search goes level by level and settles on the first match: for
                // "Panel/Title", "Title" is sought only below the nearest "Panel".
                return separator == std::string_view::npos ? &child : FindBelow(child, path.substr(separator + 1));
            }
        }
    }
    return nullptr;
}

void Apply(const DataNode& changes, Json& object) {
    for (const auto& [key, value] : changes.Members()) {
        if (key == "include" || key == "with") continue;
        if (key == "set") {
            for (const auto& [path, change] : value.Members()) {
                Json* const target = FindBelow(object, path);
                if (!target) change.Fail("there is no such object");
                Apply(change, *target);
            }
            continue;
        }
        Json& existing = object[std::string(key)];
        if (key == "children") {
            if (existing.is_null()) existing = Json::array();
            // Children are added to those of the included template and do not replace them.
            for (const DataNode& child : value.Items()) existing.push_back(ExpandIncludes(child));
        } else if (existing.is_object() && value.IsObject()) {
            // Merges one level deep: {"a": 1, "b": 2} changed by {"b": 3} keeps a, but an object
            // inside is replaced whole.
            existing.update(value.Raw());
        } else {
            existing = value.Raw();
        }
    }
}

}  // namespace

Json ExpandIncludes(const DataNode& object) {
    Json expanded = object.Find("include") ? Included(object) : Json::object();
    Apply(object, expanded);
    return expanded;
}

Json WithDefaultParameters(Json expanded) {
    const Json defaults = TakeParameters(expanded);
    if (!defaults.empty()) Substitute(expanded, defaults);
    return expanded;
}

}  // namespace velmora::inline engine
