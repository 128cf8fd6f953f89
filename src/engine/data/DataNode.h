#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace velmora::inline engine {

class DataNode;
class SceneObject;

using Json = nlohmann::ordered_json;

/// The JSON of one content file. Comments are not allowed, and objects keep their order.
class DataDocument {
public:
    DataDocument(std::string file, Json root);
    /// Throws a `ContentError` that names the file and the line when the text is malformed.
    static DataDocument Parse(std::string file, std::string_view text);

    const std::string& File() const { return _file; }
    DataNode Root() const;

private:
    std::string _file;
    std::shared_ptr<const Json> _root;
};

/// A value within a document. Asking it for what it is not throws a `ContentError` that names the file and the field.
class DataNode {
public:
    DataNode(const Json& json, const DataDocument& document, SceneObject* scope = nullptr)
        : _json(&json), _document(&document), _scope(scope) {}

    bool IsNull() const;
    bool IsNumber() const;
    bool IsText() const;
    bool IsList() const;
    bool IsObject() const;

    bool AsBool() const;
    int AsInt() const;
    float AsFloat() const;
    const std::string& AsText() const;

    /// The length of a list.
    std::size_t Size() const;
    DataNode At(std::size_t index) const;
    std::vector<DataNode> Items() const;

    DataNode At(std::string_view key) const;
    std::optional<DataNode> Find(std::string_view key) const;
    std::vector<std::pair<std::string_view, DataNode>> Members() const;

    [[noreturn]] void Fail(std::string_view problem) const;

    /// The object from which names of other objects are looked up; none in a data asset.
    SceneObject* Scope() const { return _scope; }
    DataNode WithScope(SceneObject* scope) const { return {*_json, *_document, scope}; }

    const Json& Raw() const { return *_json; }
    const DataDocument& Document() const { return *_document; }

private:
    DataNode Child(const Json& json) const { return {json, *_document, _scope}; }

    const Json* _json;
    const DataDocument* _document;
    SceneObject* _scope;
};

}  // namespace velmora::inline engine
