/*
 * Turns content nodes into plain values, vectors, colours and enumerators. The compound readers go
 * through `Read` of a fixed-size array, which checks the number of items, so a wrong length fails
 * at the node itself. Where a type has several spellings, the kind of node or its length picks
 * one, and the last form doubles as the error case. The helpers at the end translate names and
 * object keys into numbers.
 */
#include "engine/data/ReadValue.h"

#include <charconv>

#include <fmt/format.h>

#include "engine/assets/Assets.h"

namespace velmora::inline engine {
namespace {

Colour ReadColourText(const DataNode& node) {
    const std::string& text = node.AsText();
    // A leading "#" decides between hex digits and the palette, and a failure of either ends in
    // the same error.
    const std::optional<Colour> colour = text.starts_with('#') ? Colour::FromHex(text) : Assets::NamedColour(text);
    if (!colour) node.Fail(fmt::format("unknown colour \"{}\"", text));
    return *colour;
}

}  // namespace

void ReadValue(const DataNode& node, bool& value) {
    value = node.AsBool();
}

void ReadValue(const DataNode& node, int& value) {
    value = node.AsInt();
}

void ReadValue(const DataNode& node, unsigned& value) {
    // A negative number wraps round, so -1 becomes the largest unsigned value.
    value = static_cast<unsigned>(node.AsInt());
}

void ReadValue(const DataNode& node, float& value) {
    value = node.AsFloat();
}

void ReadValue(const DataNode& node, std::string& value) {
    value = node.AsText();
}

void ReadValue(const DataNode& node, Vec2& value) {
    if (node.IsNumber()) {
        value = Vec2(node.AsFloat());
        return;
    }
    const auto [x, y] = Read<std::array<float, 2>>(node);
    value = {x, y};
}

void ReadValue(const DataNode& node, Vec2i& value) {
    const auto [x, y] = Read<std::array<int, 2>>(node);
    value = {x, y};
}

void ReadValue(const DataNode& node, Vec3& value) {
    // Two items leave the depth at 0. Any length but 2 or 3 fails below, asking for 3 items.
    if (node.Size() == 2) {
        value = {Read<Vec2>(node), 0};
        return;
    }
    const auto [x, y, depth] = Read<std::array<float, 3>>(node);
    value = {x, y, depth};
}

void ReadValue(const DataNode& node, Box& value) {
    const auto [minX, minY, maxX, maxY] = Read<std::array<float, 4>>(node);
    value = {{minX, minY}, {maxX, maxY}};
}

void ReadValue(const DataNode& node, Colour& value) {
    // Text has to be ruled out first, because `Size` fails on anything but a list.
    if (node.IsText()) {
        value = ReadColourText(node);
    } else if (node.Size() == 2) {
        value = ReadColourText(node.At(0)).WithAlpha(node.At(1).AsFloat());
    } else if (node.Size() == 3) {
        const Vec3 channels = Read<Vec3>(node);
        value = {channels.x, channels.y, channels.z, 1};
    } else {
        // Lists of other lengths, the empty one included, end up here too and fail unless they
        // have 4 items.
        const auto [r, g, b, a] = Read<std::array<float, 4>>(node);
        value = {r, g, b, a};
    }
}

int detail::ReadEnumerator(const DataNode& node, std::span<const Enumerator> enumerators) {
    if (!node.IsList()) return EnumeratorNamed(node.AsText(), node, enumerators);
    // Names in a list are combined bit by bit: values 1 and 4 give 5, a repeated name changes
    // nothing, and an empty list gives 0.
    int flags = 0;
    for (const DataNode& flag : node.Items()) flags |= EnumeratorNamed(flag.AsText(), flag, enumerators);
    return flags;
}

// `place` serves only to locate the error: the single flag at fault in a list, or the member's
// value for an object key, which has no node of its own.
int detail::EnumeratorNamed(std::string_view name, const DataNode& place, std::span<const Enumerator> enumerators) {
    const auto found = std::ranges::find(enumerators, name, &Enumerator::name);
    if (found != enumerators.end()) return found->value;
    std::vector<std::string_view> names;
    for (const Enumerator& enumerator : enumerators) names.push_back(enumerator.name);
    place.Fail(fmt::format("\"{}\" is none of {}", name, fmt::join(names, ", ")));
}

int detail::IntKey(std::string_view key, const DataNode& place) {
    int value = 0;
    const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), value);
    // Parsing stops at the first character that does not fit, so the check of `end` is what
    // refuses "12px". An empty key or a number too large for an int sets `error`.
    if (error != std::errc() || end != key.data() + key.size()) place.Fail("the key must be a whole number");
    return value;
}

}  // namespace velmora::inline engine
