/*
 * Reads typed values out of a request's JSON and refuses what does not fit, naming the field.
 * Lookups go through one function that turns a missing field into null, so each reader decides
 * once what absence means: an error, an empty value or a default. Nested views point into the same
 * parsed body instead of copying it.
 */
#include "server/api/Arguments.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "server/Unicode.h"

namespace velmora::server {
namespace {

// Bounds the number of entries; the length of each text in a list is bounded separately.
constexpr std::size_t MAX_LIST_SIZE = 32;

std::string AsText(const Json& value, const std::string& field, std::size_t maxLength) {
    if (!value.is_string()) throw ApiError::InField(field, "must hold text");
    const auto& text = value.get_ref<const std::string&>();
    // SQLite compares texts only up to a zero byte.
    if (text.find('\0') != std::string::npos) throw ApiError::InField(field, "must not hold a zero character");
    if (CharacterCount(text) > maxLength) {
        throw ApiError::InField(field, fmt::format("must have at most {} characters", maxLength));
    }
    return text;
}

// The view returned points at `value`, so the parsed body has to outlive it.
Arguments AsObject(const Json& value, const std::string& field) {
    if (!value.is_object()) throw ApiError::InField(field, "must hold an object");
    return Arguments(value);
}

}  // namespace

// Missing, null and `""` all come back empty from `OptionalText` and are refused alike. A text of
// spaces counts as present.
std::string Arguments::Text(const std::string& field, std::size_t maxLength) const {
    std::string text = OptionalText(field, maxLength);
    if (text.empty()) throw ApiError::InField(field, "is required");
    return text;
}

std::string Arguments::OptionalText(const std::string& field, std::size_t maxLength) const {
    const Json& value = Field(field);
    return value.is_null() ? "" : AsText(value, field, maxLength);
}

// Since this reads through `Text`, an absent field is reported as required, and the expected text
// must be neither empty nor longer than `SHORT_TEXT`.
void Arguments::Expect(const std::string& field, const std::string& text) const {
    if (Text(field) != text) throw ApiError::InField(field, fmt::format("must be \"{}\"", text));
}

bool Arguments::Flag(const std::string& field) const {
    const Json& value = Field(field);
    // Only absence defaults to false; `0` or `"true"` is an error.
    if (value.is_null()) return false;
    if (!value.is_boolean()) throw ApiError::InField(field, "must be true or false");
    return value.get<bool>();
}

std::optional<std::int64_t> Arguments::OptionalInteger(const std::string& field) const {
    const Json& value = Field(field);
    if (value.is_null()) return std::nullopt;
    // Judged by how the number was written: `5` is accepted, while `5.0` parses as a
    // floating-point value and is refused.
    if (!value.is_number_integer()) throw ApiError::InField(field, "must be a whole number");
    return value.get<std::int64_t>();
}

// Unlike a list, an absent object is an error, because null is not an object.
Arguments Arguments::Object(const std::string& field) const {
    return AsObject(Field(field), field);
}

std::vector<std::string> Arguments::Texts(const std::string& field) const {
    std::vector<std::string> texts;
    // One bad entry refuses the whole list, and the error names the list, not the entry.
    for (const Json& value : List(field)) texts.push_back(AsText(value, field, SHORT_TEXT));
    return texts;
}

std::vector<Arguments> Arguments::Objects(const std::string& field) const {
    std::vector<Arguments> objects;
    for (const Json& value : List(field)) objects.push_back(AsObject(value, field));
    return objects;
}

const Json& Arguments::Field(const std::string& field) const {
    // Static, because the function returns a reference that must remain valid after it ends.
    static const Json ABSENT;
    const auto found = _object->find(field);
    return found == _object->end() ? ABSENT : *found;
}

const Json& Arguments::List(const std::string& field) const {
    const Json& value = Field(field);
    // Null passes on purpose: its size is 0 and looping over it does nothing, so callers need no
    // case for an absent list.
    if (!value.is_null() && !value.is_array()) throw ApiError::InField(field, "must be a list");
    if (value.size() > MAX_LIST_SIZE) throw ApiError::InField(field, "has too many entries");
    return value;
}

}  // namespace velmora::server
