#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "server/api/ApiError.h"

namespace velmora::server {

/// A checked view of one JSON object of a request. A field of the wrong type or size throws an `ApiError` that names
/// it. Null and empty text count as absent.
class Arguments {
public:
    /// In characters; ample for ids and names.
    static constexpr std::size_t SHORT_TEXT = 256;

    explicit Arguments(const Json& object) : _object(&object) {}

    std::string Text(const std::string& field, std::size_t maxLength = SHORT_TEXT) const;
    std::string OptionalText(const std::string& field, std::size_t maxLength = SHORT_TEXT) const;
    /// Refuses the call unless the field holds exactly this text.
    void Expect(const std::string& field, const std::string& text) const;
    bool Flag(const std::string& field) const;
    std::optional<std::int64_t> OptionalInteger(const std::string& field) const;
    Arguments Object(const std::string& field) const;

    /// An absent list is an empty one.
    std::vector<std::string> Texts(const std::string& field) const;
    std::vector<Arguments> Objects(const std::string& field) const;

    const Json& Raw() const { return *_object; }

private:
    const Json& Field(const std::string& field) const;
    const Json& List(const std::string& field) const;

    const Json* _object;
};

}  // namespace velmora::server
