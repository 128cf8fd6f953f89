/*
 * Walks a campaign level through each pairing of language and screen size, opens the find panel,
 * and compares the box of each shown control's tooltip with the ink of the words below the panel's
 * top object.
 */
#include "engine/platform/Display.h"
#include "engine/text/Localisation.h"
#include "play/Campaign.h"

namespace velmora {
namespace {

// The bar's tooltips show while the find window is open below it, and must not cover what the window says.
TEST(PlayScreen, KeepsTheTooltipsOfItsBarOffTheFindWindowsWords) {
    Play([](Journey& game) {
        StartLevel(game, EEra::Noir, 1);
        for (const auto& [language, size] : ScreensInEveryLanguage()) {
            SCOPED_TRACE(fmt::format("language {} at {}", language, size.x));
            Localisation::SetLanguage(language);
            Display::SetResolution(size, EWindowMode::Windowed);
            game.StepSeconds(0.5f);
            Press(game, "Aids/Find");
            const auto words = InkBelow("Find Panel");
            // With no words found, the loops below would compare nothing and pass, so the test
            // stops here.
            ASSERT_FALSE(words.empty());
            for (const char* control : {"Aids/Find", "Aids/Reveal", "Aids/Next Shift"}) {
                if (!IsShown(control)) continue;
                const Box box = TooltipOf(game, control);
                for (const auto& [text, ink] : words) EXPECT_FALSE(box.Overlaps(ink)) << control << " over " << text;
                game.Screenshot(
                    fmt::format("play-tooltip-{}-{}-{}", std::string_view(control).substr(5), language, size.x));
            }
            // Closing the panel lets the next language and size start from the state in which this
            // one began.
            Press(game, "Find Panel/Close");
        }
    });
}

}  // namespace
}  // namespace velmora
