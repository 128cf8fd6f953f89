#include "map/entities/EntityRecord.h"

#include "map/entities/SerializationIDs.h"

namespace velmora {
namespace {

using namespace SerializationHelper;

constexpr std::size_t NOWHERE = std::string_view::npos;

std::string_view WithoutBrackets(std::string_view line) {
    return Trim(line, "[]\r");
}

/// Where the closing brace of the first block stands. Old maps keep whole records inside a container's block.
std::size_t EndOfBlock(std::string_view blocks, std::uint8_t id) {
    static const std::uint8_t containerId = SerializationIDs::IdOf("ContainerSub");
    const std::size_t lastRecordEnd = id == containerId ? blocks.rfind(ENTITY_END) : NOWHERE;
    return lastRecordEnd == NOWHERE ? blocks.find(SUB_END) : lastRecordEnd + 1;
}

}  // namespace

std::size_t EntityRecord::CountBlocks(std::string_view line) {
    // A few marks in a long text: the search skips a run at a time, where counting would look at every character.
    std::size_t count = 0;
    for (std::size_t at = line.find(SUB_START); at != NOWHERE; at = line.find(SUB_START, at + 1)) ++count;
    return count;
}

EntityRecord EntityRecord::Parse(std::string_view line) {
    std::string_view rest = WithoutBrackets(line);
    const std::size_t firstBlock = rest.find(SUB_START);
    if (firstBlock == NOWHERE) throw ParseError("The record has no components");

    EntityRecord record{rest.substr(0, firstBlock), {}};
    rest.remove_prefix(firstBlock);
    // Each block opens with a brace, and only an old container's holds more: room made once, where the list would
    // grow four or five times for a record of the map.
    record.blocks.reserve(CountBlocks(rest));
    while (rest.find(SUB_START) != NOWHERE) {
        if (rest.front() != SUB_START) throw ParseError("There is text between two blocks");
        const std::string_view inside = rest.substr(1);
        const Block opened = GetEntitySubData(inside);
        const std::size_t end = EndOfBlock(rest, opened.id);
        if (end >= rest.size()) throw ParseError("A block is not closed");
        // The id that was read to find the block's end is the block's own, unless its ">" lies beyond the block.
        const std::size_t idLength = static_cast<std::size_t>(opened.payload.data() - inside.data());
        record.blocks.push_back(idLength < end ? Block{opened.id, rest.substr(1 + idLength, end - 1 - idLength)}
                                               : GetEntitySubData(rest.substr(1, end - 1)));
        rest.remove_prefix(end + 1);
    }
    return record;
}

bool EntityRecord::IsBlank(std::string_view line) {
    return Trim(line).empty();
}

EntityRecord::Block EntityRecord::GetEntitySubData(std::string_view rawLine) {
    const std::size_t separator = rawLine.find(IDENTIFIER_SEPARATOR);
    if (separator == NOWHERE) throw ParseError("A block has no id");
    return {Deserialize<std::uint8_t>(rawLine.substr(0, separator)), rawLine.substr(separator + 1)};
}

}  // namespace velmora
