/*
 * Checks the sound that the mixer really puts out, by letting SDL write it to a file and measuring
 * the file. A test sets up sources, groups and a listener, then calls Listen, which waits in real
 * time for fresh output and returns its peaks. The game's clock moves only when a test steps it,
 * so the two clocks can drift apart, and some tests rely on that. The last test needs no output
 * and uses the plain audio fixture.
 */
#include <cstdlib>
#include <cstring>
#include <thread>

#include "engine/audio/AudioTest.h"

namespace velmora {
namespace {

/// Hears what really leaves the mixer, through the driver that writes it to a file.
class AudioOutput : public AudioTest {
protected:
    // The variables are set in the constructor so that they stand before SetUp and the test body
    // run.
    AudioOutput() {
        setenv("SDL_AUDIODRIVER", "disk", true);
        setenv("SDL_DISKAUDIOFILE", (DataFolder().Path() / "output").c_str(), true);
        setenv("SDL_DISKAUDIODELAY", "4", true);
    }

    /// The peak of each side over a tenth of a second, once what was already on its way has passed.
    StereoGain Listen() {
        constexpr std::size_t WINDOW_BYTES = 4410 * sizeof(Frame);
        Step();
        // Rounds the size down to whole frames of four bytes, or left and right could be mixed up,
        // then skips one window. With 10003 bytes written, listening starts at 10000 + 17640 =
        // 27640 and needs 45280 bytes in the file.
        const std::size_t start = DataFolder().Read("output").size() / sizeof(Frame) * sizeof(Frame) + WINDOW_BYTES;
        std::string output;
        while ((output = DataFolder().Read("output")).size() < start + WINDOW_BYTES) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }

        std::vector<Frame> frames(WINDOW_BYTES / sizeof(Frame));
        std::memcpy(frames.data(), output.data() + start, WINDOW_BYTES);
        StereoGain peak{0, 0};
        for (const Frame& frame : frames) {
            // Dividing by 32768 maps the lowest sample, -32768, to exactly 1, so a peak never
            // exceeds 1.
            peak = {std::max(peak.left, std::abs(frame[0] / 32768.0f)),
                    std::max(peak.right, std::abs(frame[1] / 32768.0f))};
        }
        return peak;
    }

    static AudioSource* PlayLoop(const AssetRef<AudioClip>& clip = Tone()) {
        AudioSource* source = AddSource(clip);
        source->SetLoop(true);
        source->Play();
        return source;
    }

    static AssetRef<AudioClip> Music() { return Assets::Require<AudioClip>("audio/music/day"); }

private:
    using Frame = std::array<std::int16_t, 2>;
};

TEST_F(AudioOutput, FollowsTheMixerAndTheListenerWhileALoopPlays) {
    AudioSource* source = PlayLoop();
    // The later levels are compared with this one, so the test does not depend on how loud the
    // clip is.
    const float full = Listen().left;
    EXPECT_GT(full, 0.1f);

    source->SetGroup(Group("Ambient"));
    // -6.02 decibels is a factor of 10^(-0.301), or one half.
    Mixer()->SetParameter("EffectsVolume", -6.02f);
    EXPECT_NEAR(Listen().left / full, 0.5, 0.02);

    AudioListener* listener = AddListener({-1, 0, 0});
    source->SetSpatialBlend(1);
    const StereoGain fromTheRight = Listen();
    // The source is now to the listener's right. The mixer's half still applies, so the right side
    // keeps 0.5 and the left a fifth of that, 0.1.
    EXPECT_NEAR(fromTheRight.left / full, 0.1, 0.02);
    EXPECT_NEAR(fromTheRight.right / full, 0.5, 0.02);

    listener->Object().SetPosition(Vec2(500, 0));
    EXPECT_EQ(Listen().left, 0);
    listener->Object().SetPosition(Vec2(0, 0));
    EXPECT_NEAR(Listen().left / full, 0.5, 0.02);

    source->Object().Destroy();
    EXPECT_EQ(Listen().left, 0);
}

TEST_F(AudioOutput, CarriesTwoStreamedClipsAtOnceAndStopsEachAlone) {
    AudioSource* first = PlayLoop(Music());
    AudioSource* second = PlayLoop(Music());
    // Muted but still playing: the silence after the first is stopped shows that only the second
    // was left, and turning it up shows that it was not stopped too.
    second->SetVolume(0);
    EXPECT_GT(Listen().left, 0.01f);
    first->Stop();
    EXPECT_EQ(Listen().left, 0);
    second->SetVolume(1);
    EXPECT_GT(Listen().left, 0.01f);
}

TEST_F(AudioOutput, LetsASoundFinishWhenTheClockRunsAheadOfIt) {
    AudioSource* source = AddSource(Music());
    source->Play();
    StepSeconds(Music()->Seconds() + 1);
    // Stepping runs through the whole piece much faster than the device plays it. The source
    // counts as over by the game's clock, yet what was begun must still be heard.
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_GT(Listen().left, 0.01f);
}

TEST_F(AudioOutput, EndsALoopThatWasSwitchedOffAndRepeatsOneThatWasSwitchedOn) {
    AudioSource* source = PlayLoop();
    source->SetLoop(false);
    StepSeconds(1.1f);
    EXPECT_EQ(Listen().left, 0);

    source->Play();
    source->SetLoop(true);
    StepSeconds(1.1f);
    // Each call passes over a tenth of a second and measures the next, so eight calls cover at
    // least 1.6 s. That is longer than the one-second tone, which must therefore have repeated.
    for (int fifthOfASecond = 0; fifthOfASecond < 8; ++fifthOfASecond) EXPECT_GT(Listen().left, 0.1f);
}

TEST_F(AudioOutput, HasRoomForASingleSoundAmongHundredsOfLoops) {
    // The loops are silent but go on playing, so they would use up any small fixed number of
    // voices before the single sound asks for one.
    for (int count = 0; count < 200; ++count) PlayLoop()->SetVolume(0);
    EXPECT_EQ(Listen().left, 0);
    AddSource()->PlayOnce(Assets::Require<AudioClip>("audio/things/rain-loop"));
    EXPECT_GT(Listen().left, 0.01f);
}

TEST_F(AudioTest, EveryBakedClipPlaysAndAMissingFileIsNamed) {
    AudioSource* source = AddSource();
    for (const std::string& key : Assets::Keys("audio/")) {
        source->SetClip(Assets::Find<AudioClip>(key));
        EXPECT_NO_THROW(source->Play()) << key;
    }

    // Without a length the clip is refused as it is read. With one it can be read although the
    // file is missing, and the error comes only at Play.
    EXPECT_THAT([&] { Read<AssetRef<AudioClip>>(DataDocument::Parse("test", R"({"file": "a.wav"})").Root()); },
                testing::Throws<ContentError>());
    source->SetClip(
        Read<AssetRef<AudioClip>>(DataDocument::Parse("test", R"({"file": "a.wav", "seconds": 1})").Root()));
    EXPECT_THAT([&] { source->Play(); }, testing::ThrowsMessage<ContentError>(testing::HasSubstr("a.wav")));
}

}  // namespace
}  // namespace velmora
