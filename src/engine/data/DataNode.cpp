/*
 * Parses a content file into one JSON tree and hands out light nodes that point into it. Each
 * typed getter checks the kind of value first and goes through `Fail` when it does not match, so
 * that a caller gets either a usable value or an exception. Nodes reached through `At`, `Items`,
 * `Find` and `Members` keep the document and scope of the node they came from. A node owns
 * nothing, so its document must outlive it.
 */
#include "engine/data/DataNode.h"

#include <nlohmann/json.hpp>

#include "engine/base/Console.h"

namespace velmora::inline engine {
namespace {

// Searched for only on failure, so that a node need not carry its path.
std::optional<std::string> PathTo(const Json& target, const Json& from) {
    // Compares addresses rather than contents, since equal values may stand in several places.
    if (&from == &target) return "";
    if (!from.is_structured()) return std::nullopt;
    for (const auto& item : from.items()) {
        const Json& value = item.value();
        const std::optional<std::string> rest = PathTo(target, value);
        if (!rest) continue;
        // A list item that has a text "name" is shown by it instead of by its index, as in
        // "/objects/Door/size" rather than "/objects/3/size".
        const bool isNamed = from.is_array() && value.contains("name") && value["name"].is_string();
        return "/" + (isNamed ? value["name"].get<std::string>() : item.key()) + *rest;
    }
    return std::nullopt;
}

}  // namespace

// Copies of a document share one immutable tree, so copying it neither duplicates the JSON nor
// moves the values that nodes point to.
DataDocument::DataDocument(std::string file, Json root)
    : _file(std::move(file)), _root(std::make_shared<const Json>(std::move(root))) {}

DataDocument DataDocument::Parse(std::string file, std::string_view text) {
    try {
        Json root = Json::parse(text);
        // `file` is moved from only once parsing has succeeded, so the handler below can still
        // name it.
        return {std::move(file), std::move(root)};
    } catch (const Json::exception& error) {
        throw ContentError(fmt::format("{}: {}", file, error.what()));
    }
}

DataNode DataDocument::Root() const {
    return {*_root, *this};
}

bool DataNode::IsNull() const {
    return _json->is_null();
}

bool DataNode::IsNumber() const {
    return _json->is_number();
}

bool DataNode::IsText() const {
    return _json->is_string();
}

bool DataNode::IsList() const {
    return _json->is_array();
}

bool DataNode::IsObject() const {
    return _json->is_object();
}

bool DataNode::AsBool() const {
    if (!_json->is_boolean()) Fail("expected true or false");
    return _json->get<bool>();
}

int DataNode::AsInt() const {
    // A number written with a fraction or exponent, such as 3.0, is refused even when its value is
    // whole, whereas `AsFloat` takes both kinds.
    if (!_json->is_number_integer()) Fail("expected a whole number");
    return _json->get<int>();
}

float DataNode::AsFloat() const {
    if (!IsNumber()) Fail("expected a number");
    return _json->get<float>();
}

const std::string& DataNode::AsText() const {
    if (!IsText()) Fail("expected a text");
    // The reference points into the document's tree and lasts no longer than that does.
    return _json->get_ref<const std::string&>();
}

std::size_t DataNode::Size() const {
    if (!IsList()) Fail("expected a list");
    return _json->size();
}

DataNode DataNode::At(std::size_t index) const {
    // `Size` has already failed here if this is not a list, so the indexing below is reached only
    // with a valid index.
    if (index >= Size()) Fail(fmt::format("expected at least {} items", index + 1));
    return Child((*_json)[index]);
}

std::vector<DataNode> DataNode::Items() const {
    std::vector<DataNode> items;
    items.reserve(Size());
    for (const Json& item : *_json) items.push_back(Child(item));
    return items;
}

DataNode DataNode::At(std::string_view key) const {
    const std::optional<DataNode> member = Find(key);
    if (!member) Fail(fmt::format("\"{}\" is missing", key));
    return *member;
}

// Only an absent key gives nothing. A key whose value is null gives a node for which `IsNull`
// holds.
std::optional<DataNode> DataNode::Find(std::string_view key) const {
    if (!IsObject()) Fail("expected an object");
    const auto found = _json->find(key);
    return found == _json->end() ? std::nullopt : std::optional(Child(*found));
}

std::vector<std::pair<std::string_view, DataNode>> DataNode::Members() const {
    if (!IsObject()) Fail("expected an object");
    std::vector<std::pair<std::string_view, DataNode>> members;
    members.reserve(_json->size());
    // The keys are views of the strings in the tree, not copies.
    for (const auto& [key, value] : _json->get_ref<const Json::object_t&>()) members.emplace_back(key, Child(value));
    return members;
}

void DataNode::Fail(std::string_view problem) const {
    // The path is empty for the root, and also for a value that is not in the document's tree;
    // both are reported as "/".
    const std::string path = PathTo(*_json, _document->Root().Raw()).value_or("");
    throw ContentError(fmt::format("{}: {}: {}", _document->File(), path.empty() ? "/" : path, problem));
}

}  // namespace velmora::inline engine
