#include "bake/sound/Midi.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <stdexcept>

namespace velmora::bake {

namespace {

constexpr uint32_t META_EVENT = 0xFF;
constexpr uint32_t SYSTEM_EVENT = 0xF0;
constexpr uint32_t TEMPO_CHANGE = 0x51;
constexpr uint32_t PROGRAM_CHANGE = 0xC0;
constexpr uint32_t CHANNEL_PRESSURE = 0xD0;
constexpr uint32_t HIGH_BIT = 0x80;
constexpr uint32_t DEFAULT_TEMPO = 500'000;

/// Microseconds per quarter note, by the tick from which they hold.
using Tempos = std::map<uint32_t, uint32_t>;

/// Takes MIDI's kinds of number off the front of some bytes.
class Reader {
public:
    explicit Reader(std::string_view bytes) : _bytes(bytes) {}

    bool AtEnd() const { return _bytes.empty(); }

    Reader Take(size_t count) {
        if (count > _bytes.size()) throw std::runtime_error("the MIDI file is cut short");
        const Reader front(_bytes.substr(0, count));
        _bytes.remove_prefix(count);
        return front;
    }

    uint32_t Number(size_t size) {
        uint32_t number = 0;
        for (const unsigned char byte : Take(size)._bytes) number = number << 8 | byte;
        return number;
    }

    uint32_t VariableNumber() {
        uint32_t number = 0;
        for (uint32_t byte = HIGH_BIT; byte & HIGH_BIT;) {
            byte = Number(1);
            number = number << 7 | (byte & ~HIGH_BIT);
        }
        return number;
    }

    Reader Chunk() {
        Take(4);
        return Take(Number(4));
    }

private:
    std::string_view _bytes;
};

size_t DataSize(uint32_t status) {
    const uint32_t kind = status & 0xF0;
    return kind == PROGRAM_CHANGE || kind == CHANNEL_PRESSURE ? 1 : 2;
}

/// Collects the track's tempo changes and returns its last tick.
uint32_t ReadTrack(Reader track, Tempos& tempos) {
    uint32_t tick = 0;
    uint32_t status = 0;
    while (!track.AtEnd()) {
        tick += track.VariableNumber();
        const uint32_t first = track.Number(1);
        if (first == META_EVENT) {
            const uint32_t type = track.Number(1);
            auto data = track.Take(track.VariableNumber());
            if (type == TEMPO_CHANGE) tempos[tick] = data.Number(3);
        } else if (first >= SYSTEM_EVENT) {
            track.Take(track.VariableNumber());
        } else if (first & HIGH_BIT) {
            status = first;
            track.Take(DataSize(status));
        } else {
            // The status is left out when it repeats, so that byte was data already.
            track.Take(DataSize(status) - 1);
        }
    }
    return tick;
}

}  // namespace

double MidiSeconds(std::string_view bytes) {
    Reader file(bytes);
    auto header = file.Chunk();
    header.Take(4);
    const double ticksPerQuarter = header.Number(2);

    Tempos tempos = {{0, DEFAULT_TEMPO}};
    uint32_t lastTick = 0;
    while (!file.AtEnd()) lastTick = std::max(lastTick, ReadTrack(file.Chunk(), tempos));

    // abc2midi ends its tracks a few ticks late, which would be a stumble in every repeat.
    double end = std::round(2 * lastTick / ticksPerQuarter) / 2;
    double microseconds = 0;
    for (auto change = tempos.rbegin(); change != tempos.rend(); ++change) {
        const double start = std::min(change->first / ticksPerQuarter, end);
        microseconds += (end - start) * change->second;
        end = start;
    }
    return microseconds / 1e6;
}

}  // namespace velmora::bake
