/*
 * Reads JSON from a server without throwing when its shape is unexpected. Parse builds the tree
 * once, and the values taken from it are further Reply objects that point into that tree and keep
 * it alive. A mismatch gives an empty result, so lookups can be chained without checks between
 * them.
 */
#include "online/backend/Reply.h"

#include <limits>

#include <nlohmann/json.hpp>

#include "engine/data/DataNode.h"

namespace velmora {

Reply Reply::Parse(std::string_view text) {
    // Copying or writing a value recurses, so one that is nested without end would overflow the stack.
    constexpr int DEEPEST = 32;
    // Parts nested deeper than the limit are dropped, while the rest of the reply is kept.
    const auto isShallow = [](int depth, Json::parse_event_t, const Json&) { return depth <= DEEPEST; };
    return Reply(std::make_shared<const Json>(Json::parse(text, isShallow, false)));
}

const Json& Reply::Raw() const {
    static const Json MISSING;
    return _value ? *_value : MISSING;
}

bool Reply::IsObject() const {
    return Raw().is_object();
}

bool Reply::IsList() const {
    return Raw().is_array();
}

Reply Reply::operator[](std::string_view key) const {
    // For anything but an object, find gives the end, so a list or the missing value needs no test
    // of its own.
    const auto found = Raw().find(std::string(key));
    return found == Raw().end() ? Reply() : Child(*found);
}

std::vector<Reply> Reply::Items() const {
    std::vector<Reply> items;
    if (!IsList()) return items;
    for (const Json& item : Raw()) items.push_back(Child(item));
    return items;
}

std::vector<std::pair<std::string, Reply>> Reply::Members() const {
    std::vector<std::pair<std::string, Reply>> members;
    if (!IsObject()) return members;
    for (const auto& member : Raw().items()) members.emplace_back(member.key(), Child(member.value()));
    return members;
}

std::string Reply::Text(std::string fallback) const {
    return Raw().is_string() ? Raw().get<std::string>() : std::move(fallback);
}

std::vector<std::string> Reply::Texts() const {
    std::vector<std::string> texts;
    for (const Reply& item : Items()) texts.push_back(item.Text());
    return texts;
}

// The range is tested as a double before the conversion, which could overflow otherwise. A
// fraction is cut off: 2.7 gives 2, while Number gives 2.7. The value 3000000000 gives nothing
// here and 0 there.
std::optional<int> Reply::Integer() const {
    if (!Raw().is_number() || std::abs(Raw().get<double>()) > std::numeric_limits<int>::max()) return std::nullopt;
    return Raw().get<int>();
}

float Reply::Number() const {
    return Integer() ? Raw().get<float>() : 0;
}

bool Reply::IsTrue() const {
    return Raw() == true;
}

std::string ToJsonText(const Json& value) {
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace velmora
