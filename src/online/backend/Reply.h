#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace velmora {

/// A value within the JSON that a server sent. Whatever is missing or of another type reads as empty, so that no reply
/// can make its reader fail.
class Reply {
public:
    Reply() = default;
    /// Malformed text gives the missing value.
    static Reply Parse(std::string_view text);

    bool IsObject() const;
    bool IsList() const;
    Reply operator[](std::string_view key) const;
    std::vector<Reply> Items() const;
    std::vector<std::pair<std::string, Reply>> Members() const;

    std::string Text(std::string fallback = {}) const;
    std::vector<std::string> Texts() const;
    std::optional<int> Integer() const;
    float Number() const;
    bool IsTrue() const;

    /// Null for the missing value.
    const nlohmann::ordered_json& Raw() const;

private:
    explicit Reply(std::shared_ptr<const nlohmann::ordered_json> value) : _value(std::move(value)) {}
    Reply Child(const nlohmann::ordered_json& value) const { return Reply({_value, &value}); }

    /// Shares the ownership of the whole reply.
    std::shared_ptr<const nlohmann::ordered_json> _value;
};

/// The body of a request. Bytes that are not UTF-8 become replacement characters.
std::string ToJsonText(const nlohmann::ordered_json& value);

}  // namespace velmora
