#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "core/storage/SerializationHelper.h"

namespace velmora {

/// An entity's line of text, cut into its name and its blocks. The pieces point into that text.
struct EntityRecord {
    struct Block {
        std::uint8_t id;
        std::string_view payload;
    };

    /// A `ParseError` for anything but a name followed by at least one whole block.
    static EntityRecord Parse(std::string_view line);
    static bool IsBlank(std::string_view line);
    /// The blocks that a whole record has, or more when a payload holds the mark that opens a block.
    static std::size_t CountBlocks(std::string_view line);
    /// Splits a block, given without its braces, at its first ">".
    static Block GetEntitySubData(std::string_view rawLine);
    static TextParts EntitySubDataToVariables(std::string_view data) {
        return SerializationHelper::SplitVariables(data);
    }

    std::string_view name;
    std::vector<Block> blocks;
};

}  // namespace velmora
