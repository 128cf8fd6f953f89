/*
 * Checks how subtitle text becomes cues and how time spans become seconds. Cues writes each parsed
 * cue as index, start, end and text on one line, so that a whole list can be compared at once.
 */
#include "harness/Journey.h"
#include "play/narration/SRTParser.h"

namespace velmora {
namespace {

using testing::ElementsAre;

std::vector<std::string> Cues(std::string_view text) {
    std::vector<std::string> cues;
    for (const Subtitle& cue : SRTParser::Parse(text)) {
        cues.push_back(fmt::format("{} {} {} {}", cue.Index, cue.From, cue.To, cue.Text.Name()));
    }
    return cues;
}

TEST(Subtitles, AreReadWhateverEndsTheLines) {
    // Just the first text line of a cue is kept. Two parts mean hours and minutes, so 00:05 is 300
    // seconds, and a cue without text is still returned.
    EXPECT_THAT(Cues("1\r\n00:00:01,000 --> 00:00:04,500\rA\nsecond line\n\n -2 \n00:05 --> 00:06\n\n"),
                ElementsAre("1 1 4.5 A", "-2 300 360 "));
}

TEST(Subtitles, WithABadTimeLineTakeTheNextOne) {
    Play([](Journey& game) {
        // The cue keeps its index 1 but takes the times and text that follow the next good time
        // line. An arrow without spaces is passed over without an error.
        const std::string rest = "\nA\n\n2\n00:00:05 --> 00:00:08\nB";
        EXPECT_THAT(Cues("1\n00:00:01-->00:00:02" + rest), ElementsAre("1 5 8 B"));
        game.ExpectError("Subtitle from time Parse has failed");
        EXPECT_THAT(Cues("1\nsoon --> 00:00:02" + rest), ElementsAre("1 5 8 B"));
        game.ExpectError("Subtitle to time Parse has failed");
        EXPECT_THAT(Cues("1\n00:00:01 --> later" + rest), ElementsAre("1 5 8 B"));
    });
}

TEST(TimeSpan, HasOneGeneralForm) {
    // One day, 2 hours, 3 minutes and 4.25 seconds make 86400 + 7200 + 180 + 4.25.
    EXPECT_EQ(SRTParser::ParseTimeSpan("1.02:03:04.25"), 93784.25);
    EXPECT_EQ(SRTParser::ParseTimeSpan(" -0:01 "), -60);
    for (const char* text :
         {"", "5", "24:00", "0:60", "0:0:60", "0:0:1.", "0:0:1.12345678", "0:0:1x", "99999999999.0:0"}) {
        EXPECT_FALSE(SRTParser::ParseTimeSpan(text)) << text;
    }
}

}  // namespace
}  // namespace velmora
