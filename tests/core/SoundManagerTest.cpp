/*
 * Checks the sound manager in a running game: what a repeated request does to music that plays or
 * has ended, and how effects share a fixed number of sources. Time is advanced in parts of the
 * test tone's length, so the results follow from where the tone must be.
 */
#include "core/audio/SoundManager.h"
#include "engine/assets/Assets.h"
#include "harness/Journey.h"

namespace velmora {
namespace {

TEST(Music, AskedForAgainTakesTheNewLoopFlagAndRestartsOnlyOnceItHasEnded) {
    Play([](Journey& game) {
        const Ref<SoundManager> sound = SoundManager::Instance();
        const auto tone = Assets::Require<AudioClip>("tests/audio/tone");

        sound->SetMusic(tone, false, true);
        game.StepSeconds(tone->Seconds() * 0.7f);
        sound->SetMusic(tone, false, true);
        // Now 1.4 lengths have passed since the first request. Had the second one restarted the
        // tone, it would still have 0.3 lengths to go.
        game.StepSeconds(tone->Seconds() * 0.7f);
        EXPECT_FALSE(sound->IsMusicPlaying());

        sound->SetMusic(tone, false, true);
        EXPECT_TRUE(sound->IsMusicPlaying());
        // The tone is playing, so this changes the loop flag alone; without the loop it would be
        // over after three lengths.
        sound->SetMusic(tone, true, true);
        game.StepSeconds(tone->Seconds() * 3);
        EXPECT_TRUE(sound->IsMusicPlaying());

        sound->MusicLock = true;
        sound->SetMusic(Assets::Require<AudioClip>("audio/music/day"), true, false);
        EXPECT_EQ(sound->Music(), tone);
    });
}

TEST(Effects, BeyondThePoolShareTheOldestSourceAndAllSourcesComeBack) {
    Play([](Journey& game) {
        const Ref<SoundManager> sound = SoundManager::Instance();
        const auto tone = Assets::Require<AudioClip>("tests/audio/tone");
        const auto places = [&] {
            std::vector<float> xs;
            for (const SceneObject* child : sound->Object().Children()) {
                if (child->Name().starts_with("Effects Source")) xs.push_back(child->Position().x);
            }
            return xs;
        };

        for (const float x : {1, 2, 3, 4, 5, 6}) sound->StartEffectAudioSourceAtPosition({x, 0}, tone);
        // There are five sources. The sixth effect takes over the oldest one, so the source at 1
        // now stands at 6.
        EXPECT_THAT(places(), testing::ElementsAre(6, 2, 3, 4, 5));
        game.StepSeconds(tone->Seconds() + 0.1f);
        // Once the last effect has ended the manager has nothing left to do and switches itself
        // off.
        EXPECT_FALSE(sound->IsEnabled());
    });
}

}  // namespace
}  // namespace velmora
