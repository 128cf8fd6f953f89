#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/base/Colour.h"
#include "engine/base/Math.h"
#include "engine/base/OrderedMap.h"
#include "engine/base/TypeName.h"
#include "engine/data/DataNode.h"

// How each type of field is written in content. Another type joins in by overloading `ReadValue` beside its own
// declaration, or by having a `Describe` (see Fields.h).

namespace velmora::inline engine {

void ReadValue(const DataNode& node, bool& value);
void ReadValue(const DataNode& node, int& value);
void ReadValue(const DataNode& node, unsigned& value);
void ReadValue(const DataNode& node, float& value);
void ReadValue(const DataNode& node, std::string& value);
/// `[x, y]`, or one number for both.
void ReadValue(const DataNode& node, Vec2& value);
void ReadValue(const DataNode& node, Vec2i& value);
/// `[x, y, depth]` or `[x, y]`.
void ReadValue(const DataNode& node, Vec3& value);
/// `[minX, minY, maxX, maxY]`.
void ReadValue(const DataNode& node, Box& value);
/// A name from the palette, `"#rrggbb"` or `"#rrggbbaa"`; one of those and an alpha, as in `["ink", 0.5]`; or three or
/// four channels.
void ReadValue(const DataNode& node, Colour& value);

namespace detail {

int ReadEnumerator(const DataNode& node, std::span<const Enumerator> enumerators);
int EnumeratorNamed(std::string_view name, const DataNode& place, std::span<const Enumerator> enumerators);
int IntKey(std::string_view key, const DataNode& place);

template <class Key>
Key ReadKey(std::string_view key, const DataNode& place) {
    if constexpr (std::is_enum_v<Key>) {
        return static_cast<Key>(EnumeratorNamed(key, place, Enumerators<Key>()));
    } else if constexpr (std::is_integral_v<Key>) {
        return IntKey(key, place);
    } else {
        return Key(key);
    }
}

}  // namespace detail

/// An enumerator's name, or a list of names for a combination of flags.
template <class Enum>
    requires std::is_enum_v<Enum>
void ReadValue(const DataNode& node, Enum& value) {
    value = static_cast<Enum>(detail::ReadEnumerator(node, Enumerators<Enum>()));
}

template <class T>
T Read(const DataNode& node) {
    T value{};
    ReadValue(node, value);
    return value;
}

template <class T>
void ReadValue(const DataNode& node, std::optional<T>& value) {
    value = node.IsNull() ? std::nullopt : std::optional(Read<T>(node));
}

template <class T>
void ReadValue(const DataNode& node, std::vector<T>& values) {
    values.clear();
    values.reserve(node.Size());
    for (const DataNode& item : node.Items()) values.push_back(Read<T>(item));
}

template <class T, std::size_t N>
void ReadValue(const DataNode& node, std::array<T, N>& values) {
    if (node.Size() != N) node.Fail("expected " + std::to_string(N) + " items");
    for (std::size_t index = 0; index < N; ++index) ReadValue(node.At(index), values[index]);
}

template <class T>
void ReadValue(const DataNode& node, OrderedSet<T>& values) {
    values.Clear();
    for (const DataNode& item : node.Items()) values.Add(Read<T>(item));
}

/// An object whose keys are texts, whole numbers or enumerator names.
template <class Key, class Value>
void ReadValue(const DataNode& node, OrderedMap<Key, Value>& values) {
    values.Clear();
    for (const auto& [key, member] : node.Members()) ReadValue(member, values[detail::ReadKey<Key>(key, member)]);
}

}  // namespace velmora::inline engine
