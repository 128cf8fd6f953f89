/*
 * Checks what an AudioSource reports about itself: how long it plays, when it falls silent, and
 * the gain it gets from its position and its mixer groups. Nothing is listened to here; the tests
 * step the clock and read the source's state. The timing tests run once for each driver name,
 * since a clip has to last equally long with or without a device.
 */
#include <cstdlib>
#include <limits>

#include "engine/audio/AudioTest.h"

namespace velmora {
namespace {

/// Runs each test with a working sound driver, and with none.
class AudioTiming : public AudioTest, public testing::WithParamInterface<const char*> {
protected:
    // Driver "none" is not one that SDL knows, so no device opens and the timing has to come from
    // the clock alone.
    AudioTiming() { setenv("SDL_AUDIODRIVER", GetParam(), true); }

    // Measured in unscaled time, so it works while the game is paused. The end is noticed only on
    // a step, so the result can be late by about 1/60 s, which the usual tolerance of 0.02 allows
    // for.
    double SecondsUntilOver(const AudioSource& source) {
        const double start = Time::UnscaledNow();
        StepUntil([&] { return source.IsVirtual(); });
        return Time::UnscaledNow() - start;
    }
};

INSTANTIATE_TEST_SUITE_P(Driver, AudioTiming, testing::Values("dummy", "none"),
                         [](const auto& test) { return test.param; });

TEST_P(AudioTiming, ClipLastsItsLengthFromTheLatestPlayEvenWhileTheGameIsPaused) {
    Time::SetScale(0);
    AudioSource* source = AddSource();
    EXPECT_TRUE(source->IsVirtual());
    source->Play();
    StepSeconds(0.5f);
    source->Play();
    // The second Play starts the clip afresh: a full second is left, not the half that the first
    // would have had.
    EXPECT_NEAR(SecondsUntilOver(*source), 1, 0.02);
}

TEST_P(AudioTiming, SoundsPlayedOnceOverlapAndNeverLoop) {
    AudioSource* source = AddSource();
    source->SetLoop(true);
    source->PlayOnce(Assets::Require<AudioClip>("audio/narration/scifi-0"));
    source->PlayOnce(Tone());
    // Both sounds start together, so the source is busy for as long as the longer one and not for
    // their sum. The loop flag has no say over sounds played once, or this wait would not end.
    EXPECT_NEAR(SecondsUntilOver(*source), Assets::Require<AudioClip>("audio/narration/scifi-0")->Seconds(), 0.02);
}

TEST_P(AudioTiming, LoopFlagAppliesToTheClipThatIsPlayingButNotToOneThatIsOver) {
    AudioSource* source = AddSource();
    source->Play();
    StepSeconds(0.5f);
    source->SetLoop(true);
    StepSeconds(2.75f);
    source->SetLoop(false);
    // 0.5 + 2.75 = 3.25 s have passed, so the one-second clip is a quarter into its fourth round
    // and finishes the other 0.75.
    EXPECT_NEAR(SecondsUntilOver(*source), 0.75, 0.04);

    source->SetLoop(true);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioTest, SourceFallsSilentWhenStoppedDeactivatedOrGivenAnotherClip) {
    AudioSource* source = AddSource();
    source->Play();
    source->SetClip(Tone());
    // Setting the tone again does not interrupt it, while a null clip, as below, stops the source.
    // Playing null does nothing.
    EXPECT_TRUE(source->IsPlaying());
    source->SetClip(nullptr);
    source->Play();
    source->PlayOnce(nullptr);
    EXPECT_FALSE(source->IsPlaying());

    source->PlayOnce(Tone());
    source->Stop();
    EXPECT_FALSE(source->IsPlaying());

    source->PlayOnce(Tone());
    source->Object().SetActive(false);
    // A sound asked for while the object is inactive is dropped, not saved up until it is active
    // again.
    source->PlayOnce(Tone());
    source->Object().SetActive(true);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioTest, SourceFromContentPlaysThroughItsGroupWhenEnabled) {
    const auto* source = Make(R"({"AudioSource":
        {"clip": "tests/audio/tone", "group": "audio/mixer#Music", "volume": 0.5, "playOnEnable": true}})")
                             ->GetComponent<AudioSource>();
    Mixer()->SetParameter("MusicVolume", -20);
    EXPECT_TRUE(source->IsPlaying());
    // The group's -20 decibels are a factor of 0.1, and 0.5 * 0.1 = 0.05. The parameter was set
    // after the source began, so the gain follows the mixer's present value.
    EXPECT_FLOAT_EQ(source->Gain().left, 0.05f);
}

TEST_F(AudioTest, PositionalSourceFadesLinearlyAndLeansToItsSide) {
    constexpr float NOT_A_NUMBER = std::numeric_limits<float>::quiet_NaN();
    // The listener stands at z = -10. Gain falls in a line from 1 at the nearest distance to 0 at
    // the farthest: at distance 20 between 10 and 30 it is 0.5, and a source fully to one side
    // leaves the other ear a fifth, 0.1. Blend mixes this with full gain, so 0.25 of a silent
    // source gives 0.75. A negative nearest distance counts as 0, hence 1 - 10 / 100 = 0.9, and a
    // value that is not a number gives silence.
    const struct {
        Vec3 position;
        float blend, nearest, farthest;
        StereoGain expected;
    } cases[] = {
        {{0, 0, -10}, 1, 10, 30, {1, 1}},
        {{0, 0, 0}, 1, 10, 30, {1, 1}},
        {{0, 0, 10}, 1, 10, 30, {0.5f, 0.5f}},
        {{20, 0, -10}, 1, 10, 30, {0.1f, 0.5f}},
        {{-20, 0, -10}, 1, 10, 30, {0.5f, 0.1f}},
        {{0, 40, 0}, 1, 10, 30, {0, 0}},
        {{0, 40, 0}, 0.25f, 10, 30, {0.75f, 0.75f}},
        {{40, 0, 0}, 0, 10, 30, {1, 1}},
        {{0, 0, 0}, 1, -10, 100, {0.9f, 0.9f}},
        {{0, 0, 0}, 1, 1, NOT_A_NUMBER, {0, 0}},
        {{NOT_A_NUMBER, 0, 0}, 1, 1, 30, {0, 0}},
    };
    AddListener({0, 0, -10});
    AudioSource* source = AddSource();
    for (const auto& test : cases) {
        // The offset into the array names the failing row by its index.
        SCOPED_TRACE(&test - cases);
        source->Object().SetPosition(test.position);
        source->SetSpatialBlend(test.blend);
        source->SetMinDistance(test.nearest);
        source->SetMaxDistance(test.farthest);
        EXPECT_NEAR(source->Gain().left, test.expected.left, 1e-4);
        EXPECT_NEAR(source->Gain().right, test.expected.right, 1e-4);
    }
}

TEST_F(AudioTest, EarlierListenerTakesOverWhenTheLatestGoes) {
    AudioListener* first = AddListener({});
    AudioListener* second = AddListener({});
    EXPECT_EQ(AudioListener::Current(), second);
    second->Object().Destroy();
    Step();
    // The first listener was never told anything; it returns because it is still enabled. With it
    // disabled too there is no listener, and Current gives null.
    EXPECT_EQ(AudioListener::Current(), first);
    first->SetEnabled(false);
    EXPECT_EQ(AudioListener::Current(), nullptr);
}

TEST_F(AudioTest, MixerParameterScalesItsGroupAndThoseInsideIt) {
    // Read before the parameters change, so it holds the group's own share, which must still
    // multiply the result at the end.
    const float background = Group("BackgroundAmbient")->Gain();
    EXPECT_LT(background, Group("Ambient")->Gain());

    EXPECT_TRUE(Mixer()->SetParameter("MasterVolume", -20));
    EXPECT_TRUE(Mixer()->SetParameter("EffectsVolume", -20));
    EXPECT_EQ(Mixer()->Parameter("EffectsVolume"), -20);
    EXPECT_FLOAT_EQ(Group("Speech")->Gain(), 0.1f);
    // Speech answers to the master alone, 0.1. Ambient lies inside the effects as well, so the
    // factors multiply: 0.1 * 0.1 = 0.01.
    EXPECT_FLOAT_EQ(Group("Ambient")->Gain(), 0.01f);
    EXPECT_FLOAT_EQ(Group("BackgroundAmbient")->Gain(), 0.01f * background);

    // The logarithm of 0 is minus infinity, as a volume slider at zero would give. It is stored as
    // the finite silent level, and the gain is exactly 0.
    Mixer()->SetParameter("UIVolume", 20 * std::log10(0.0f));
    EXPECT_EQ(Mixer()->Parameter("UIVolume"), AudioMixer::SILENT_DECIBELS);
    EXPECT_EQ(Group("UiFx")->Gain(), 0);

    // An unknown name is refused and not stored, so reading it back finds nothing.
    EXPECT_FALSE(Mixer()->SetParameter("Treble", 3));
    EXPECT_EQ(Mixer()->Parameter("Treble"), std::nullopt);
}

}  // namespace
}  // namespace velmora
