#pragma once

#include <string>
#include <utility>

namespace velmora::inline engine {

class DataNode;

/// Names a text that exists in every language, such as "UI/PLAY". The empty term stands for no text.
class Term {
public:
    Term() = default;
    explicit Term(std::string name) : _name(std::move(name)) {}

    const std::string& Name() const { return _name; }
    bool IsEmpty() const { return _name.empty(); }
    /// The text in the current language.
    std::string Translation() const;

    bool operator==(const Term&) const = default;

private:
    std::string _name;
};

/// A term that the content defines, or `""` or `null` for none.
void ReadValue(const DataNode& node, Term& term);

}  // namespace velmora::inline engine
