/*
 * Turns an action's data into a definition with a flat list of bindings. A text becomes one
 * control, or a chord of three bindings; an object becomes a composite followed by its parts, and
 * that order is what ties the parts to it. Once the list is complete, the bindings get their ids
 * and are tried out, so that faults come up while the data is being read.
 */
#include "engine/input/actions/ActionDefinition.h"

#include <charconv>

#include "engine/base/Console.h"
#include "engine/data/ReadValue.h"
#include "engine/input/Touchscreen.h"
#include "engine/input/actions/BindingReaders.h"

namespace velmora::inline engine {
namespace {

// Interactions and processors are written as calls, such as "Hold(duration=0.2)".

std::string_view CalledName(const DataNode& call) {
    // Without a bracket, find gives npos and the whole text is the name, so "Hold" works as well
    // as "Hold(duration=0.4)".
    return std::string_view(call.AsText()).substr(0, call.AsText().find('('));
}

double Argument(const DataNode& call, std::string_view name, double byDefault) {
    const std::string& text = call.AsText();
    const std::size_t place = text.find(fmt::format("{}=", name));
    if (place == std::string::npos) return byDefault;
    double value = 0;
    // Parsing starts just after the equals sign and stops at the first character that cannot
    // belong to the number, such as the closing bracket.
    if (std::from_chars(&text[place + name.size() + 1], &text[text.size()], value).ec != std::errc()) {
        call.Fail(fmt::format("\"{}\" must be a number", name));
    }
    return value;
}

void ReadInteraction(const DataNode& call, ActionDefinition& action) {
    action.interaction = detail::ReadKey<EInteraction>(CalledName(call), call);
    // An interaction without a duration gets 0.2 seconds, even a Hold; an action without an
    // interaction keeps 0.
    action.duration = Argument(call, "duration", TAP_SECONDS);
}

NormalisingProcessor ReadProcessor(const DataNode& call) {
    if (CalledName(call) != "Normalize") call.Fail("there is no such processor");
    return {static_cast<float>(Argument(call, "min", 0)), static_cast<float>(Argument(call, "max", 1))};
}

/// A path, perhaps followed by its groups: "<Mouse>/leftButton [Keyboard&Mouse]".
Binding ParseControl(const std::string& text) {
    const std::size_t bracket = text.find(" [");
    if (bracket == std::string::npos || !text.ends_with(']')) return {.path = text};
    // The 3 stands for the space and both brackets: "a [b]" has 5 characters and its bracket at 1,
    // which leaves 1 character, "b".
    return {.path = text.substr(0, bracket), .groups = text.substr(bracket + 2, text.size() - bracket - 3)};
}

Binding ParsePart(std::string_view role, const std::string& text) {
    Binding part = ParseControl(text);
    part.name = role;
    part.isPartOfComposite = true;
    return part;
}

void ParseControlOrChord(const std::string& text, std::vector<Binding>& bindings) {
    constexpr std::string_view PLUS = " + ";
    // The spaces are part of the separator, so a plain "+" in a path does not split it. Only the
    // first separator counts. "A + B" becomes the composite, the modifier A and the binding B, and
    // each half may have its own groups.
    const std::size_t plus = text.find(PLUS);
    if (plus == std::string::npos) return bindings.push_back(ParseControl(text));
    bindings.push_back({.name = "One Modifier", .path = "OneModifier", .isComposite = true});
    bindings.push_back(ParsePart("modifier", text.substr(0, plus)));
    bindings.push_back(ParsePart("binding", text.substr(plus + PLUS.size())));
}

std::vector<DataNode> OneOrSeveral(const DataNode& node) {
    return node.IsList() ? node.Items() : std::vector{node};
}

void ReadComposite(const DataNode& node, std::vector<Binding>& bindings) {
    bindings.push_back({.name = node.At("name").AsText(), .path = node.At("composite").AsText(), .isComposite = true});
    for (const auto& [role, controls] : node.Members()) {
        if (role == "name" || role == "composite") continue;
        // Several controls for one role become several parts of the same name.
        for (const DataNode& control : OneOrSeveral(controls)) bindings.push_back(ParsePart(role, control.AsText()));
    }
}

void ReadBindings(const DataNode& node, ActionDefinition& action) {
    for (const DataNode& item : OneOrSeveral(node)) {
        if (item.IsObject()) {
            ReadComposite(item, action.bindings);
        } else {
            ParseControlOrChord(item.AsText(), action.bindings);
        }
    }
    // The numbers run over the flat list, composites and parts included: a chord in "Game/Save"
    // takes "Game/Save/0" to "Game/Save/2". Inserting a binding therefore changes the ids of those
    // after it, which matters to masks that select by id.
    for (int number = 0; Binding & binding : action.bindings) {
        binding.id = fmt::format("{}/{}", action.id, number++);
        binding.action = action.name;
    }
    try {
        // The readers are thrown away; they are made only so that a faulty binding is reported
        // here, against its node.
        ReadersOf(action.bindings, {});
    } catch (const ContentError& error) {
        node.Fail(error.what());
    }
}

void ReadField(std::string_view field, const DataNode& value, ActionDefinition& action) {
    if (field == "type") return ReadValue(value, action.type);
    if (field == "control") return ReadValue(value, action.expectedControlType);
    if (field == "interaction") return ReadInteraction(value, action);
    if (field == "initialCheck") return ReadValue(value, action.initialStateCheck);
    if (field == "bindings") return ReadBindings(value, action);
    if (field != "processor") value.Fail("an action has no such field");
    action.processor = ReadProcessor(value);
}

}  // namespace

float NormalisingProcessor::operator()(float value) const {
    // From -2 to 2, the value 1 lies at 0.75 of the range and gives 0.5. With a negative side, 0
    // stays 0 only if the range is symmetrical: from -1 to 3 it gives -0.5.
    return Lerp(min < 0 ? -1.0f : 0.0f, 1.0f, InverseLerp(min, max, value));
}

ActionDefinition ActionDefinition::Read(std::string_view map, std::string_view name, const DataNode& node) {
    ActionDefinition action{.id = fmt::format("{}/{}", map, name), .name = std::string(name)};
    // An object with "composite" is itself a binding. Like a text or a list, it leaves every other
    // field at its default, so the action is a plain button.
    if (node.IsObject() && !node.Find("composite")) {
        for (const auto& [field, value] : node.Members()) ReadField(field, value, action);
    } else {
        ReadBindings(node, action);
    }
    return action;
}

}  // namespace velmora::inline engine
