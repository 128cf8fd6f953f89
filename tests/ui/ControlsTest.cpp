/*
 * Works the gallery of themed controls by mouse, finger, keyboard, gamepad and plain code, and
 * compares what they report. The fixture turns the events of buttons, toggle, list and slider into
 * strings in one vector, in the order in which they come. Reports() hands that vector over and
 * leaves it empty, so an expectation covers only what has happened since the call before.
 */
#include "engine/gui/controls/Button.h"
#include "engine/gui/controls/Dropdown.h"
#include "engine/gui/controls/ScrollView.h"
#include "engine/gui/controls/Slider.h"
#include "engine/gui/controls/TextField.h"
#include "engine/gui/controls/Toggle.h"
#include "engine/gui/graphics/Text.h"
#include "ui/InterfaceTest.h"

namespace velmora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// The gallery of all themed controls, with a note of what they report.
class GuiControls : public InterfaceTest, public Tracked {
protected:
    GuiControls() {
        Show(R"({"include": "tests/gallery"})");
        // Adds ten options at indices 2 to 11, so that the number in a name is also the option's
        // index.
        for (int number = 2; number < 12; ++number) List().AddOption(fmt::format("Language {}", number));
        for (const char* name : {"Play", "Locked", "Clock Tower"}) {
            The<Button>(name).OnClicked.Subscribe(this, [this, name] { _reports.emplace_back(name); });
        }
        Note("Snap", The<Toggle>("Snap").OnValueChanged);
        Note("Language", List().OnValueChanged);
        The<Slider>("Volume").OnValueChanged.Subscribe(
            this, [this](float value) { _reports.push_back(fmt::format("Volume {:.2f}", value)); });
    }

    Dropdown& List() { return The<Dropdown>("Language"); }
    std::vector<std::string> Reports() { return std::exchange(_reports, {}); }

    /// On the slider's track.
    Vec2 VolumeAt(float fraction) {
        const Box track = The<Rect>("Volume/Travel").ScreenBounds();
        // The fraction is not clamped: 1.4 gives a point beyond the right end by 40% of the
        // track's width.
        return track.min + track.Size() * Vec2(fraction, 0.5f);
    }

    void LinkDownwards(std::initializer_list<const char*> names) {
        // Stops one short of the end, so five names make four links and the last gets none.
        for (auto name = names.begin(); name + 1 != names.end(); ++name) {
            The<Control>(name[0]).SetLink(ENavigation::Down, &The<Control>(name[1]));
        }
    }

private:
    template <class Value>
    void Note(const char* name, Event<Value>& event) {
        event.Subscribe(this, [this, name](Value value) { _reports.push_back(fmt::format("{} {}", name, value)); });
    }

    std::vector<std::string> _reports;
};

TEST_F(GuiControls, AnswerTheMouseOnASmallScreen) {
    Resize({1280, 720});
    for (const char* name : {"Play", "Locked", "Snap", "Language", "Option 11", "Clock Tower"}) player.Click(name);
    player.Click(VolumeAt(0.25f));
    // Locked was clicked as well, and its absence here shows that it reported nothing.
    EXPECT_THAT(Reports(), ElementsAre("Play", "Snap true", "Language 11", "Clock Tower", "Volume 0.25"));
    EXPECT_EQ(The<Text>("Language/Label").Value(), "Language 11");

    // The pointer leaves the track to the right and sideways, yet the value stops at 1.00.
    player.Drag(VolumeAt(0.25f), VolumeAt(1.4f) + Vec2(0, 100));
    EXPECT_EQ(Reports().back(), "Volume 1.00");

    player.Click("Search");
    player.Type("key");
    EXPECT_EQ(The<TextField>("Search").Value(), "key");
}

TEST_F(GuiControls, AnswerAFingerOnALargeScreen) {
    Resize({2560, 1440});
    for (const char* name : {"Play", "Locked", "Snap", "Language", "Option 1"}) player.Tap(name);
    player.Swipe(MiddleOf("Moon Garden"), MiddleOf("Market Square"));
    // The scrolling has to come to rest first, as the next tap goes to a point worked out
    // beforehand.
    StepSeconds(1);
    player.Tap(MiddleOf("Clock Tower"));
    player.Tap(VolumeAt(0.25f));
    EXPECT_THAT(Reports(), ElementsAre("Play", "Snap true", "Language 1", "Clock Tower", "Volume 0.25"));

    player.Tap("Search");
    EXPECT_TRUE(The<TextField>("Search").IsEditing());
}

TEST_F(GuiControls, AnswerKeyboardAndGamepadAlike) {
    LinkDownwards({"Snap", "Volume", "Language", "Locked", "Play"});
    const auto workThrough = [&](auto submit, auto cancel, auto down, auto left) {
        The<Toggle>("Snap").Select();
        // Toggles Snap, lowers Volume, then opens the list and moves to option 1, which cancel
        // discards. The second opening chooses it. The next single down passes over Locked and
        // lands on Play.
        for (const auto input : {submit, down, left, down, submit, down, cancel, submit, down, submit, down, submit}) {
            player.Press(input);
        }
    };
    workThrough(EKey::Enter, EKey::Escape, EKey::Down, EKey::Left);
    EXPECT_THAT(Reports(), ElementsAre("Snap true", "Volume 0.55", "Language 1", "Play"));
    // Goes on from the state that the keyboard left: Snap goes off again, 0.55 falls to 0.50 and
    // option 1 moves on to 2.
    workThrough(EGamepadButton::South, EGamepadButton::East, EGamepadButton::Down, EGamepadButton::Left);
    EXPECT_THAT(Reports(), ElementsAre("Snap false", "Volume 0.50", "Language 2", "Play"));
}

TEST_F(GuiControls, ReportOnlyRealChangesAlsoWhenCodeMakesThem) {
    // The first round brings 1.5 down to 1.00 and 99 to the last index, 11. The second sets the
    // same again and must report nothing.
    for (int time = 0; time < 2; ++time) {
        The<Toggle>("Snap").SetOn(true);
        The<Slider>("Volume").SetValue(1.5f);
        List().SetValue(99);
    }
    EXPECT_THAT(Reports(), ElementsAre("Snap true", "Volume 1.00", "Language 11"));
}

TEST_F(GuiControls, AnOpenListFollowsTheSelectionAndSwallowsTheClickThatClosesIt) {
    // The point is taken while the list is closed, because the click that closes it must land
    // there.
    const Vec2 toggle = player.Reach("Snap");
    List().Select();
    player.Press(EGamepadButton::South);
    // Nine steps down from option 0 select option 9, which the view must have scrolled to.
    for (int step = 0; step < 9; ++step) player.Press(EGamepadButton::Down);
    const Box view = List().GetComponentBelow<ScrollView>()->Viewport().ScreenBounds();
    EXPECT_TRUE(view.Grown(Vec2(1)).Contains(The<Rect>("Option 9").ScreenBounds()));
    // The right edge of the option may not pass the left edge of the scroll bar.
    EXPECT_LE(EdgesOf("Option 9")[2], EdgesOf("Language/Bar")[0]);
    Screenshot("controls-long-list");

    player.Click(toggle);
    EXPECT_FALSE(List().IsOpen());
    EXPECT_TRUE(List().IsSelected());
    EXPECT_THAT(Reports(), IsEmpty());
}

TEST_F(GuiControls, AListOpensUpwardsAtTheFootOfTheScreenAndGoesWithItsWindow) {
    SceneObject* const low = Show(R"({"name": "Low", "include": "widgets/dropdown", "Rect": {"anchor": "Bottom"},
        "Dropdown": {"terms": ["UI/YES", "UI/NO"]}})");
    player.Click("Low");
    EXPECT_GT(EdgesOf("Low/List")[1], EdgesOf("Low")[3]);
    EXPECT_LT(The<Rect>("Low/List").Size().y, 200);

    // Hidden with its list open. If anything of the list stayed behind, it would swallow the click
    // on Play.
    low->SetActive(false);
    low->SetActive(true);
    player.Click("Play");
    EXPECT_THAT(Reports(), ElementsAre("Play"));
}

}  // namespace

}  // namespace velmora
