/*
 * Follows the game from launch to the main menu and checks that settings and playtime outlive
 * quits, damage, locale changes and failed writes. Each Installation keeps its folder between
 * runs, so a test can play, look at or change the settings file, and play again. Launch hands over
 * the game while it is still starting, and Play once it can be used. Settings live in memory and
 * reach the file after SAVE_DELAY, on an explicit write or on quitting, which is why the tests
 * choose their waits with care.
 */
#include <clocale>

#include "core/audio/SoundManager.h"
#include "core/flow/GameInit.h"
#include "core/flow/LoadAssistant.h"
#include "core/flow/LoadingScreen.h"
#include "core/storage/OptionKeys.h"
#include "core/storage/PlaytimeTracker.h"
#include "core/storage/SaveData.h"
#include "engine/assets/Assets.h"
#include "engine/gui/graphics/Image.h"
#include "engine/gui/graphics/Text.h"
#include "harness/Journey.h"

namespace velmora {
namespace {

using testing::HasSubstr;
using testing::Not;

constexpr const char* SETTINGS = "Saves/data";

void EnterEditor(Journey& game) {
    game.player.Click("Ways In/Editor");
    game.WaitUntilLoaded();
    // A failed ASSERT leaves just this helper; the test that called it goes on.
    ASSERT_EQ(LoadAssistant::ActiveSceneType(), ESceneType::Architect);
}

TEST(StartUp, ShowsARisingBarAndItsStepsAndThenTheMainMenu) {
    Installation machine;
    machine.Launch([&](Journey& game) {
        game.StepUntil(LoadingScreen::IsOpen);
        const auto* bar = Scene::Find("Loading Screen/Fill")->GetComponent<Image>();
        const auto* info = Scene::Find("Loading Screen/Info")->GetComponent<Text>();
        const SceneObject* const imagery = Scene::Find("Loading Screen/Imagery");
        std::vector<float> progress;
        OrderedSet<std::string> steps;
        bool isPictureShown = false;
        game.StepUntil([&] {
            const auto children = imagery->Children();
            // Once a picture has been seen the flag stays set, even if a later frame shows none.
            isPictureShown |= std::ranges::any_of(children, &SceneObject::IsActive);
            progress.push_back(bar->Fill());
            // Add is true for a new text alone, so the screenshot is taken once, at the fifth
            // different step.
            if (steps.Add(info->Value()) && steps.size() == 5) game.Screenshot("window-loading");
            // Asked last, so that the frame in which start-up ends still adds its value, the full
            // bar, to the progress.
            return GameInit::Initialized();
        });
        EXPECT_TRUE(std::ranges::is_sorted(progress));
        EXPECT_LT(progress.front(), 0.2f);
        EXPECT_EQ(progress.back(), 1);
        EXPECT_GE(steps.size(), 8u);
        EXPECT_TRUE(isPictureShown);

        game.WaitUntilLoaded();
        EXPECT_TRUE(Scene::Find("Main Menu"));
        // Defaults are held in memory first; the file appears after the delay.
        EXPECT_THAT(machine.Files(), Not(testing::Contains(SETTINGS)));
        game.StepSeconds(SaveData::SAVE_DELAY);
        const std::string settings = machine.Read(SETTINGS);
        EXPECT_EQ(std::ranges::count(settings, '\n'), 4);
        // Each entry reads key;value% and the sliders start at 0.5.
        EXPECT_THAT(settings, HasSubstr("0;0.5%2;0.5%1;0.5%5;0.5%6;0.5%"));
    });
}

TEST(StartUp, ThatAnotherSceneBringsAlongDoesNotRunAgain) {
    Play([](Journey& game) {
        // By now the file holds the default volume. A second start-up that read it again would
        // undo the 0.2 set next.
        game.StepSeconds(SaveData::SAVE_DELAY + 1);
        SaveData::SetFloat(ESliderOptions::MasterVolume, 0.2f);
        Assets::Require<Template>("scenes/boot/start-up")->Instantiate();
        game.Step(10);
        EXPECT_THAT(Scene::FindComponents<GameInit>(ESearch::IncludeInactive), testing::SizeIs(1));
        EXPECT_FALSE(LoadingScreen::IsOpen());
        EXPECT_EQ(SaveData::GetFloat(ESliderOptions::MasterVolume), 0.2f);
        EXPECT_TRUE(Scene::Find("Main Menu"));
    });
}

TEST(Settings, AndPlaytimeSurviveASuddenQuitAndOneGarbledEntry) {
    Installation machine;
    machine.Play([](Journey& game) {
        game.player.Click("Settings");
        game.StepSeconds(0.6f);
        game.player.Click("Sound Tab");
        game.StepSeconds(0.6f);
        const Vec2 handle = game.player.Reach("Music/Handle");
        // The drag goes far past the end of the slider, so the value has to stop at 0.
        game.player.Drag(handle, handle - Vec2(1000, 0));
        ASSERT_EQ(SaveData::GetFloat(ESliderOptions::MusicVolume), 0);
        game.player.Press(EKey::Escape);
        game.StepSeconds(0.6f);
        EnterEditor(game);
        game.StepSeconds(2);
        // No step follows these two changes before the window closes, so they can reach the file
        // through the quit alone.
        SaveData::SetFloat(ESliderOptions::FXVolume, 0.25f);
        SaveData::SetString("Motto", "Look closer");
        game.player.CloseWindow();
    });
    std::string settings = machine.Read(SETTINGS);
    // Spoils the value of one entry and leaves its separators whole. If 0.25 were not in the file,
    // replace would throw and the test would fail.
    machine.Write(SETTINGS, settings.replace(settings.find("0.25"), 4, "loud"));

    machine.Play([](Journey&) {
        EXPECT_EQ(SaveData::GetFloat(ESliderOptions::MusicVolume), 0);
        EXPECT_LT(SoundManager::GetVolume(SoundManager::MusicVolume), -40);
        // The garbled entry falls back to its default, and the entries around it keep their
        // values.
        EXPECT_EQ(SaveData::GetFloat(ESliderOptions::FXVolume), 0.5f);
        EXPECT_EQ(SaveData::GetString("Motto"), "Look closer");
        // Two seconds were spent in the editor; the wide margin allows for the steps around them.
        EXPECT_NEAR(PlaytimeTracker::GetPlaytime(), 2, 1.5);
    });
}

TEST(Settings, AreWrittenAndReadTheSameUnderADecimalCommaLocale) {
    const TemporaryFolder locales;
    // Builds the locale in a temporary folder, so the test needs localedef but no German locale on
    // the machine.
    ASSERT_EQ(std::system(fmt::format("localedef -i de_DE -f UTF-8 '{}/de'", locales.Path().string()).c_str()), 0);
    Installation machine;
    machine.Set("LOCPATH", locales.Path());
    machine.Play([&](Journey&) {
        std::setlocale(LC_ALL, "de");
        // If the locale were not in force, the checks below would pass without proving anything.
        ASSERT_STREQ(std::localeconv()->decimal_point, ",");
        SaveData::SetFloat("Width", 1234.5f);
        SaveData::SetInt("Coins", 7000);
        SaveData::WriteSaveData();
        EXPECT_THAT(machine.Read(SETTINGS), testing::AllOf(HasSubstr("Width;1234.5%"), HasSubstr("Coins;7000%")));

        // Overwrites the value in memory, so that 1234.5 can come from the file alone.
        SaveData::SetFloat("Width", 0);
        SaveData::LoadSaveData();
        EXPECT_EQ(SaveData::GetFloat("Width"), 1234.5f);
    });
}

TEST(Settings, ThatAreResetStayReset) {
    Installation machine;
    machine.Play([](Journey& game) {
        // Time in the editor adds to the playtime, which the quit after the reset must not write
        // back.
        EnterEditor(game);
        SaveData::ClearData();
    });
    EXPECT_THAT(machine.Read(SETTINGS), Not(HasSubstr(PlaytimeTracker::PLAYTIME_KEY)));
}

TEST(Settings, AreNotErasedByAQuitBeforeTheyWereRead) {
    Installation machine;
    machine.Write(SETTINGS, "1>Coins;7%\n0>\n0>\n0>\n");
    // One step is too short for the settings to be read. A quit that saved the still empty memory
    // would wipe the file.
    machine.Launch([](Journey& game) { game.Step(); });
    EXPECT_THAT(machine.Read(SETTINGS), HasSubstr("Coins;7%"));
}

TEST(Settings, AreWrittenAgainAfterAFailedWrite) {
    Installation machine;
    machine.Play([&](Journey& game) {
        // A file named like the folder makes it impossible to create anything inside, so the
        // delayed write fails.
        machine.Write("Saves", "a file in the folder's place");
        // Announced before the step in which the error appears.
        game.ExpectError("Unable to write save data");
        game.StepSeconds(SaveData::SAVE_DELAY + 1);

        remove(machine.Path("Saves"));
        SaveData::SetInt("Coins", 7);
        game.StepSeconds(SaveData::SAVE_DELAY + 1);
        EXPECT_THAT(machine.Read(SETTINGS), HasSubstr("Coins;7%"));
    });
}

}  // namespace
}  // namespace velmora
