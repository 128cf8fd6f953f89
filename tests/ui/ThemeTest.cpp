/*
 * Checks the shared widgets by building them all, by comparing rendered pictures of a button and
 * by measuring the texts of a gallery page.
 */
#include <set>

#include "engine/assets/Assets.h"
#include "engine/gui/controls/Control.h"
#include "engine/gui/events/GuiSelection.h"
#include "engine/gui/graphics/Text.h"
#include "ui/InterfaceTest.h"

namespace velmora {
namespace {

using ThemeTest = InterfaceTest;

TEST_F(ThemeTest, EveryWidgetStandsOnItsOwn) {
    const std::vector<std::string> keys = Assets::Keys("widgets/");
    // Without this, an empty key list would let the loop below pass without testing anything.
    ASSERT_FALSE(keys.empty());
    for (const std::string& key : keys) EXPECT_NO_THROW(Assets::Require<Template>(key)->Build()) << key;
}

TEST_F(ThemeTest, AButtonLooksDifferentInEachOfItsFiveStates) {
    Resize({640, 360});
    auto& button = *Show(R"({"include": "widgets/button", "with": {"term": "UI/PLAY"}})")->GetComponent<Control>();
    std::set<std::string> looks;
    // The set holds encoded pictures, so two states that look identical collapse into one and the
    // final count falls below 5.
    const auto look = [&] { looks.insert(Engine::Get().Screenshot().EncodePng()); };
    look();
    button.Select();
    look();
    // The selection is dropped first so that the hovered look is not mixed with the selected one.
    GuiSelection::Set(nullptr);
    player.MoveTo("Button");
    look();
    player.MouseDown();
    look();
    button.SetInteractable(false);
    look();
    EXPECT_EQ(looks.size(), 5);
}

TEST_F(ThemeTest, TheGalleryShowsEveryLabelAtFullSizeOnSmallAndLargeScreens) {
    Show(R"({"include": "tests/gallery"})");
    player.Click("Name");
    player.Press(EKey::LeftCtrl, EKey::A);
    Screenshot("theme-editing");
    player.Click("Language");
    Screenshot("theme-dropdown");
    player.Press(EKey::Escape);
    The<Control>("Play").Select();
    for (const Vec2i& screen : {Vec2i(1280, 720), Vec2i(2560, 1440)}) {
        Resize(screen);
        Step();
        Screenshot(fmt::format("theme-{}", screen.y));
        for (const Text* text : canvas->GetComponentsBelow<Text>()) {
            // A text block smaller than its font size has been shrunk. Both sides are booleans, so
            // the test fails if a label shrinks and also if the one named Cut does not.
            EXPECT_EQ(text->Block().Size() < text->FontSize(), text->Object().Name() == "Cut") << text->Value();
        }
    }
}

}  // namespace
}  // namespace velmora
