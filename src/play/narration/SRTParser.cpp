/*
 * Turns the text of a subtitle file into cues with times in seconds. Parse cuts the text into
 * lines and steps through number, times and text, while ReadTimes and ParseTimeSpan decode the
 * middle line. The Take helpers each cut what they read from the front of the view they are given,
 * so the order of their calls is the grammar.
 */
#include "play/narration/SRTParser.h"

#include "core/storage/SerializationHelper.h"
#include "core/util/Log.h"

namespace velmora {
namespace {

// The largest number let through is 9999999, which fits an int.
constexpr std::size_t MAX_DIGITS = 7;

std::string_view TakeLine(std::string_view& text) {
    const std::string_view line = text.substr(0, text.find_first_of("\r\n"));
    text.remove_prefix(line.size());
    // Takes "\r\n" as one line end and a lone "\r" or "\n" as another. On a last line without an
    // end nothing is left to remove, and the minimum gives 0.
    text.remove_prefix(text.starts_with("\r\n") ? 2 : std::min<std::size_t>(1, text.size()));
    return line;
}

bool TakeOneOf(std::string_view& text, std::string_view characters) {
    if (text.empty() || characters.find(text.front()) == std::string_view::npos) return false;
    text.remove_prefix(1);
    return true;
}

std::optional<int> TakeNumber(std::string_view& text) {
    const std::string_view digits = text.substr(0, text.find_first_not_of("0123456789"));
    text.remove_prefix(digits.size());
    return digits.size() > MAX_DIGITS ? std::nullopt : SerializationHelper::TryParseInt(digits);
}

std::optional<double> TakeSeconds(std::string_view& text) {
    const std::optional<int> whole = TakeNumber(text);
    if (!whole || *whole >= 60) return std::nullopt;
    if (!TakeOneOf(text, ".,")) return *whole;
    // The length is taken before the digits are read, as it keeps leading zeros: "4,050" has 3
    // digits and gives 4 + 50 / 1000 = 4.05. Other characters would count too, but ParseTimeSpan
    // rejects a text with anything left over.
    const auto digits = static_cast<double>(text.size());
    const std::optional<int> fraction = TakeNumber(text);
    return fraction ? std::optional(*whole + *fraction / std::pow(10.0, digits)) : std::nullopt;
}

}  // namespace

std::vector<Subtitle> SRTParser::Load(const AssetRef<TextAsset>& file) {
    if (file) return Parse(file->ReadText());
    Log::PostLog(ESeverity::Error, "No subtitle file was specified and cannot be loaded");
    return {};
}

std::vector<Subtitle> SRTParser::Parse(std::string_view text) {
    std::vector<Subtitle> cues;
    Subtitle cue;
    SRTReadState state = SRTReadState::Index;
    while (!text.empty()) {
        const std::string_view line = TakeLine(text);
        if (state == SRTReadState::Text) {
            cue.Text = Term(std::string(line));
            // A cue is stored only with its text line, so one cut off by the end of the file is
            // dropped.
            cues.push_back(cue);
            state = SRTReadState::Index;
        } else if (state == SRTReadState::Time) {
            if (ReadTimes(line, cue)) state = SRTReadState::Text;
        } else if (const std::optional<int> index = SerializationHelper::TryParseInt(line)) {
            cue.Index = *index;
            state = SRTReadState::Time;
        }
    }
    return cues;
}

bool SRTParser::ReadTimes(std::string_view line, Subtitle& cue) {
    const std::size_t arrow = line.find(TIMESPAN_DELIMINATOR);
    // A line with no arrow or with two is refused without a log entry.
    if (arrow == std::string_view::npos || arrow != line.rfind(TIMESPAN_DELIMINATOR)) return false;

    const std::optional<double> from = ParseTimeSpan(line.substr(0, arrow));
    const std::optional<double> to = ParseTimeSpan(line.substr(arrow + TIMESPAN_DELIMINATOR.size()));
    if (!from || !to) {
        Log::PostLog(ESeverity::Error, "{0}",
                     from ? "Subtitle to time Parse has failed" : "Subtitle from time Parse has failed");
        return false;
    }
    // Written only after both times have been read, so a refused line leaves the cue as it was.
    cue.From = *from;
    cue.To = *to;
    return true;
}

std::optional<double> SRTParser::ParseTimeSpan(std::string_view text) {
    text = SerializationHelper::Trim(text);
    const double sign = TakeOneOf(text, "-") ? -1 : 1;
    std::optional<int> hours = TakeNumber(text);
    std::optional<int> days = 0;
    // The first number is hours until a point or comma follows it, and then it was days and the
    // hours come next. "1.02:03:04.5" gives 1 day, 2 hours, 3 minutes and 4.5 seconds, or 93784.5
    // seconds.
    if (TakeOneOf(text, ".,")) days = std::exchange(hours, TakeNumber(text));
    const std::optional<int> minutes = TakeOneOf(text, ":") ? TakeNumber(text) : std::nullopt;
    // Minutes are required but seconds are not: "00:05" is five minutes, or 300 seconds.
    const std::optional<double> seconds = TakeOneOf(text, ":") ? TakeSeconds(text) : 0.0;
    if (!days || !hours || !minutes || !seconds || !text.empty() || *hours >= 24 || *minutes >= 60) return std::nullopt;
    return sign * (((*days * 24.0 + *hours) * 60 + *minutes) * 60 + *seconds);
}

}  // namespace velmora
