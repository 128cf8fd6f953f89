#pragma once

#include <optional>
#include <vector>

#include "engine/assets/TextAsset.h"
#include "engine/text/Term.h"

namespace velmora {

/// One cue. Its times are seconds from the start of the introduction.
struct Subtitle {
    int Index = 0;
    double From = 0;
    double To = 0;
    Term Text;
};

/// Reads subtitle files, in which a cue is a line with its number, a line with its times and a line with its term.
class SRTParser {
public:
    static constexpr std::string_view TIMESPAN_DELIMINATOR = " --> ";

    static std::vector<Subtitle> Load(const AssetRef<TextAsset>& file);
    /// Lines that are not what is expected next are passed over.
    static std::vector<Subtitle> Parse(std::string_view text);
    /// The seconds of "[-][days.]hours:minutes[:seconds[.fraction]]", in which a comma may stand for a point.
    static std::optional<double> ParseTimeSpan(std::string_view text);

private:
    enum class SRTReadState { Index, Time, Text };

    static bool ReadTimes(std::string_view line, Subtitle& cue);
};

}  // namespace velmora
