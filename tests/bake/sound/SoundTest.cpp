/*
 * Renders recipes, tunes and speech from short texts and measures the waveforms by length, peak
 * and loudness, then bakes one file of each kind and checks the audio file and the clip JSON
 * beside it. Times in the recipes and tunes are such that the expected lengths and silent gaps can
 * be worked out by hand.
 */
#include <cmath>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "bake/Bake.h"
#include "bake/sound/Recipe.h"
#include "bake/sound/SoundSteps.h"
#include "bake/sound/Speech.h"
#include "bake/sound/Tune.h"
#include "bake/support/Files.h"
#include "bake/support/ScratchFolder.h"

namespace velmora::bake {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

const std::string TUNE_HEADER = "X:1\nT:Test\nM:4/4\nL:1/4\nQ:1/4=120\nK:C\n";

float Decibels(float gain) {
    return 20 * std::log10(gain);
}

float PeakBetween(const Waveform& sound, double from, double to) {
    // Rounds to a whole frame before multiplying, so that a cut cannot split a sample or swap the
    // channels.
    const auto offset = [&](double seconds) {
        return std::lround(seconds * Waveform::SAMPLE_RATE) * sound.Channels() * sizeof(float);
    };
    return Waveform(sound.Channels(), sound.Bytes().substr(offset(from), offset(to) - offset(from))).Peak();
}

TEST(Recipe, PlacesEachVoiceAtItsTimesAndLevel) {
    // The first voice sounds at 0 and 0.4 and the second at 0.2, each for 0.1 seconds, so the
    // whole lasts 0.5 and the stretch from 0.1 to 0.2 is silent.
    const auto sound = RenderRecipe("# Pips\n\nvoice 0,0.4 0 synth 0.1 sine 440\nvoice 0.2 -6 synth 0.1 sine 440\n");
    EXPECT_NEAR(sound.Seconds(), 0.5, 0.001);
    EXPECT_EQ(PeakBetween(sound, 0.11, 0.19), 0);
    EXPECT_NEAR(Decibels(PeakBetween(sound, 0.2, 0.3) / PeakBetween(sound, 0.4, 0.49)), -6, 0.1);
}

TEST(Recipe, ComesOutEquallyLoudButForItsLevelAndNeverClips) {
    const auto loudness = [](const char* text) { return Decibels(RenderRecipe(text).Loudness()); };
    const float usual = loudness("voice 0 0 synth 0.5 sine 440");
    // The -40 of a lone voice makes no difference to the final loudness, whereas `level` shifts
    // it.
    EXPECT_NEAR(loudness("voice 0 -40 synth 0.5 pinknoise\nmix lowpass 900"), usual, 0.1);
    EXPECT_NEAR(loudness("level -7\nvoice 0 0 synth 0.5 sine 440"), usual - 7, 0.1);
    EXPECT_LT(RenderRecipe("level 40\nvoice 0 0 synth 0.5 sine 440").Peak(), 1);
}

TEST(Recipe, LoopCarriesWhatRingsPastItsEndIntoItsStart) {
    // The tone runs from 0.9 to 1.2, so its last 0.2 seconds wrap round to the start. The first
    // and last samples must nearly meet, or the loop would click.
    const auto sound = RenderRecipe("loop 1\nvoice 0.9 0 synth 0.3 sine 123");
    EXPECT_EQ(sound.Seconds(), 1);
    EXPECT_NEAR(PeakBetween(sound, 0, 0.2), sound.Peak(), 0.001);
    EXPECT_EQ(PeakBetween(sound, 0.21, 0.89), 0);
    EXPECT_NEAR(sound.Samples().front(), sound.Samples().back(), 0.02 * sound.Peak());
}

TEST(Tune, LoopsAtItsLastBarThroughTempoChangesAndFinalRests) {
    // Four beats last 2 seconds at 120 a minute and 4 seconds at 60, the closing rest included.
    EXPECT_NEAR(RenderTune(TUNE_HEADER + "CEGc|\nQ:1/4=60\nGEz2|\n").Seconds(), 2 + 4, 0.002);

    // The bar opens with a rest, so sound at its start has to come from the last note ringing on
    // past the end.
    const auto ringing = RenderTune(TUNE_HEADER + "z2Gc|\n");
    EXPECT_GT(PeakBetween(ringing, 0, 0.05), 0.05 * ringing.Peak());
}

TEST(SoundSource, WithAFlawIsRefusedWithTheReason) {
    const struct {
        // Recipes, tunes and speech are rendered through the same signature, so one table serves
        // them all.
        Waveform (*render)(const std::string&);
        std::string text;
        const char* reason;
    } cases[] = {
        {RenderRecipe, "\nvioce 0 0 synth 1 sine 440", "line 2: \"vioce\""},
        {RenderRecipe, "voice 0 synth 1 sine 440", "level in decibels"},
        {RenderRecipe, "voice 0,-1 0 synth 1 sine 440", "negative"},
        {RenderRecipe, "voice 0 0 synth sine 440", "a length"},
        {RenderRecipe, "voice 0 0 synth 1 sine 440; true", "sox failed"},
        {RenderRecipe, "voice 0 0 synth 1 sine 440\nmix stray.wav", "line 2: sox failed"},
        {RenderRecipe, "loop 0\nvoice 0 0 synth 1 sine 440", "empty"},
        {RenderRecipe, "# Nothing yet", "silent"},
        {RenderTune, TUNE_HEADER + "CEGc|CEG|CEGc|\n", "Warning in line"},
        {RenderSpeech, "voice nobody\nHello.", "one of slt"},
        {RenderSpeech, "voice slt\n", "silent"},
    };
    for (const auto& flawed : cases) {
        SCOPED_TRACE(flawed.text);
        EXPECT_THAT([&] { flawed.render(flawed.text); }, ThrowsMessage<std::runtime_error>(HasSubstr(flawed.reason)));
    }
}

TEST(BakedSound, IsAFileAndAClipThatKnowsItsLength) {
    const ScratchFolder folder;
    folder.Write("in/a/pip.sfx", "voice 0 0 synth 0.25 square 440");
    folder.Write("in/a/tune.abc", TUNE_HEADER + "CEGc|\n");
    folder.Write("in/a/words.speech", "voice rms\nGood morning.\nMind the goat.\n");
    Bake bake({{folder.File("in")}, folder.File("out"), folder.File("cache")});
    BakeSounds(bake);
    ASSERT_THAT(bake.Finish(), IsEmpty());

    const auto clip = [&](const std::string& name) {
        return nlohmann::json::parse(ReadFile(folder.File("out/a/" + name + ".json")));
    };
    EXPECT_EQ(clip("pip"), R"({"type":"AudioClip","file":"a/pip.wav","seconds":0.25,"streamed":false})"_json);
    EXPECT_EQ(clip("tune"), R"({"type":"AudioClip","file":"a/tune.ogg","seconds":2.0,"streamed":true})"_json);
    // The text does not fix the pace of speech, so anything from 2 to 4 seconds will do.
    EXPECT_NEAR(clip("words")["seconds"].get<double>(), 3, 1);
    EXPECT_TRUE(ReadFile(folder.File("out/a/words.ogg")).starts_with("OggS"));
    EXPECT_TRUE(ReadFile(folder.File("out/a/pip.wav")).starts_with("RIFF"));
}

}  // namespace
}  // namespace velmora::bake
