#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Colour.h"
#include "engine/base/Math.h"
#include "engine/base/SmallBlocks.h"

namespace velmora {

/// Saved text that does not hold the value it should.
class ParseError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The pieces of a text that was cut at a separator. They point into that text. A map's components are cut into tens
/// of thousands of these lists, which live in small blocks.
class TextParts : public std::vector<std::string_view, SmallBlockAllocator<std::string_view>> {
public:
    /// A piece that is not there is a `ParseError`.
    std::string_view operator[](std::size_t index) const;
};

/// The text form of every saved value. It never depends on the device's language.
namespace SerializationHelper {

inline constexpr char IDENTIFIER_SEPARATOR = '>';
inline constexpr char VARIABLE_SEPARATOR = ';';
inline constexpr char VECTOR_SEPARATOR = '|';
inline constexpr char SHIFT_SEPARATOR = '@';
inline constexpr char LINE_SEPARATOR = '\n';
inline constexpr char CLASS_SEPARATOR = '%';
inline constexpr char LINE_ENDING = '\r';
inline constexpr char ENTITY_START = '[';
inline constexpr char ENTITY_END = ']';
inline constexpr char SUB_START = '{';
inline constexpr char SUB_END = '}';

/// Keeps empty pieces, but the empty text has none.
TextParts Split(std::string_view data, char separator);

inline TextParts SplitVariables(std::string_view data) {
    return Split(data, VARIABLE_SEPARATOR);
}

inline TextParts SplitClasses(std::string_view data) {
    return Split(data, CLASS_SEPARATOR);
}

inline TextParts SplitShifts(std::string_view data) {
    return Split(data, SHIFT_SEPARATOR);
}

std::string_view Trim(std::string_view text, std::string_view characters = " \t\n\v\f\r");

std::optional<int> TryParseInt(std::string_view text);
std::optional<float> TryParseFloat(std::string_view text);

std::string Serialize(int value);
std::string Serialize(float value);
std::string Serialize(std::same_as<bool> auto value) {
    return value ? "1" : "0";
}
std::string Serialize(Vec2 value);
std::string Serialize(Vec2i value);
std::string Serialize(Vec3 value);
std::string Serialize(const std::vector<Vec3>& values);
std::string Serialize(const Colour& value);

template <class Enum>
    requires std::is_enum_v<Enum>
std::string Serialize(Enum value) {
    return Serialize(int{static_cast<std::uint8_t>(value)});
}

/// For values with a form of their own, such as those that differ per shift.
template <class T>
    requires requires(const T& value) { value.Serialize(); }
std::string Serialize(const T& value) {
    return value.Serialize();
}

// The same texts, written at the end of a longer one, which spares a text of their own for every value.
void Append(std::string& text, int value);
void Append(std::string& text, float value);
void Append(std::string& text, std::same_as<bool> auto value) {
    text += value ? '1' : '0';
}
void Append(std::string& text, Vec2 value);
void Append(std::string& text, Vec2i value);
void Append(std::string& text, Vec3 value);
void Append(std::string& text, const std::vector<Vec3>& values);
void Append(std::string& text, const Colour& value);

template <class Enum>
    requires std::is_enum_v<Enum>
void Append(std::string& text, Enum value) {
    Append(text, int{static_cast<std::uint8_t>(value)});
}

/// A value that can write its own form at the end of a text.
template <class T>
    requires requires(const T& value, std::string& text) { value.AppendTo(text); }
void Append(std::string& text, const T& value) {
    value.AppendTo(text);
}

template <class T>
    requires requires(const T& value) { value.Serialize(); } &&
             (!requires(const T& value, std::string& text) { value.AppendTo(text); })
void Append(std::string& text, const T& value) {
    text += value.Serialize();
}

/// `Join`, written at the end of a text.
template <class... Values>
void AppendJoined(std::string& text, char separator, const Values&... values) {
    const auto append = [&](const auto& value) {
        if constexpr (std::is_convertible_v<decltype(value), std::string_view>) {
            text += value;
        } else {
            Append(text, value);
        }
        text += separator;
    };
    (append(values), ...);
    text.pop_back();
}

/// The values' texts with the separator between them. A text is taken as it is.
template <class... Values>
std::string Join(char separator, const Values&... values) {
    std::string text;
    AppendJoined(text, separator, values...);
    return text;
}

/// An unreadable int is -1 and an unreadable bool false. Anything else that is unreadable is a `ParseError`.
template <class T>
T Deserialize(std::string_view text);

template <>
int Deserialize(std::string_view text);
template <>
std::uint8_t Deserialize(std::string_view text);
template <>
float Deserialize(std::string_view text);
template <>
bool Deserialize(std::string_view text);
template <>
Vec2 Deserialize(std::string_view text);
template <>
Vec2i Deserialize(std::string_view text);
template <>
Vec3 Deserialize(std::string_view text);
template <>
std::vector<Vec3> Deserialize(std::string_view text);
template <>
Colour Deserialize(std::string_view text);

template <class T>
T Deserialize(std::string_view text) {
    if constexpr (std::is_enum_v<T>) {
        return static_cast<T>(Deserialize<std::uint8_t>(text));
    } else {
        return T::Deserialize(text);
    }
}

/// Reads a value of the variable's type, and leaves the variable alone on a `ParseError`.
template <class T>
void Deserialize(T& value, std::string_view text) {
    value = Deserialize<T>(text);
}

}  // namespace SerializationHelper
}  // namespace velmora
