/*
 * Drives the GUI with simulated pointers, keys and sticks and checks which controls hear what, and
 * in which order. A Witness on the panel and on each button writes its calls into one shared list,
 * which Heard() hands over and empties. Tests act through `player`, then compare that list or the
 * current selection. The later tests check which graphic lies under a point and why a click is
 * refused.
 */
#include "engine/gui/controls/Button.h"
#include "engine/gui/events/GuiSelection.h"
#include "engine/input/Devices.h"
#include "support/GuiTest.h"

namespace velmora {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

std::vector<std::string> heard;

class Witness final : public Component, public IHoverTarget, public IPressTarget, public ISelectionTarget {
    void Note(std::string_view what) { heard.push_back(fmt::format("{} {}", what, Object().Name())); }

    void OnPointerEnter(const PointerEvent&) override { Note("enter"); }
    void OnPointerExit(const PointerEvent&) override { Note("exit"); }
    void OnPointerDown(const PointerEvent&) override { Note("down"); }
    void OnPointerUp(const PointerEvent&) override { Note("up"); }
    void OnPointerClick(const PointerEvent&) override { Note("click"); }
    void OnSelect() override { Note("select"); }
    void OnDeselect() override { Note("deselect"); }
    void OnSubmit() override { Note("submit"); }
    void OnCancel() override { Note("cancel"); }
};

class GuiEvents : public GuiTest {
protected:
    // Witness must be registered before Show reads the JSON that names it. The links run A, B, C
    // and back to A towards the right, and A has its image on a child, so a hit there must find
    // its way up to the button. The last call drops what the setup itself caused.
    GuiEvents() {
        TypeRegistry::Get().Add<Witness>();
        Show(R"({"name": "Panel", "Rect": {"anchor": "Centre", "size": [600, 200]}, "Image": {}, "Witness": {},
            "HorizontalLayout": {"equal": true, "padding": 20, "spacing": 20}, "children": [
            {"name": "A", "Button": {"right": "B"}, "Witness": {}, "children": [{"name": "Icon", "Image": {}}]},
            {"name": "B", "Image": {}, "Button": {"right": "C", "left": "A"}, "Witness": {}},
            {"name": "C", "Image": {}, "Button": {"right": "A", "left": "B"}, "Witness": {}}]})");
        Heard();
    }

    static std::vector<std::string> Heard() { return std::exchange(heard, {}); }
    static std::string Selected() { return GuiSelection::Current() ? GuiSelection::Current()->Name() : "nothing"; }
};

TEST_F(GuiEvents, EveryKindOfPointerClicksInTheSameOrder) {
    const Vec2 point = MiddleOf("A");
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"finger", [&] { player.Tap(point); }},
        {"pen", [&] { player.PenTap(point); }},
        {"mouse", [&] { player.Click(point), player.MoveTo(Vec2(5)); }},
        {"quick mouse", [&] { player.WithinOneFrame([&] { player.Click(point); }), player.MoveTo(Vec2(5)); }},
        {"software mouse",
         [&] {
             Devices::SetSoftwareMouseInUse(true);
             Devices::MoveSoftwareMouse(point);
             Devices::SetSoftwareMouseButton(true);
             Devices::SetSoftwareMouseButton(false);
             Devices::MoveSoftwareMouse(Vec2(5));
             Step();
         }},
    };
    for (const auto& [name, click] : cases) {
        SCOPED_TRACE(name);
        click();
        // Clearing the selection adds the closing "deselect A" and lets the next case select A
        // afresh.
        GuiSelection::Set(nullptr);
        EXPECT_THAT(Heard(), ElementsAre("enter A", "enter Panel", "down A", "select A", "up A", "click A", "exit A",
                                         "exit Panel", "deselect A"));
    }
}

TEST_F(GuiEvents, APressThatEndsElsewhereOrIsInterruptedIsReleasedWithoutAClick) {
    player.MoveTo("A");
    player.MouseDown();
    Heard();
    player.MoveTo("B");
    player.MouseUp();
    // The release goes to A, where the press began, and neither button is clicked. The panel hears
    // nothing, since the pointer never left it.
    EXPECT_THAT(Heard(), ElementsAre("exit A", "enter B", "up A"));

    player.MouseDown();
    Heard();
    player.SwitchToAnotherWindow();
    EXPECT_THAT(Heard(), ElementsAre("up B", "exit B", "exit Panel"));
}

TEST_F(GuiEvents, AControlThatIsHiddenOrDestroyedLosesSelectionAndPointer) {
    player.Click("A");
    Heard();
    canvas->Find("A")->SetActive(false);
    Step();
    // Only these two calls are required, in either order and among others.
    EXPECT_THAT(Heard(), testing::IsSupersetOf({"deselect A", "exit A"}));

    Button& doomed = The<Button>("C");
    // The button is destroyed from within its own click, so `doomed` must not be used after the
    // click below.
    doomed.OnClicked.Subscribe(&doomed, [&] { doomed.Object().Destroy(); });
    player.Click("C");
    EXPECT_THAT(Heard(), testing::Contains("deselect C"));
    player.Press(EKey::Enter);
    EXPECT_EQ(Selected(), "nothing");
}

TEST_F(GuiEvents, MovesFollowLinksPastDisabledControlsAndCanBeSwitchedOff) {
    The<Button>("A").Select();
    player.Press(EKey::Right);
    player.Press(EGamepadButton::South);
    player.Press(EKey::Escape);
    // B has no link upwards, so this press adds nothing to the list.
    player.Press(EGamepadButton::Up);
    EXPECT_THAT(Heard(), ElementsAre("select A", "deselect A", "select B", "submit B", "cancel B"));

    // Right from B leads to C, which is disabled, so the move goes on along C's own link to A.
    The<Button>("C").SetInteractable(false);
    player.Press(EGamepadButton::Right);
    EXPECT_EQ(Selected(), "A");

    Heard();
    GuiSelection::SetNavigationEnabled(false);
    player.Press(EGamepadButton::Right);
    player.Press(EKey::Enter);
    player.SetLeftStick({1, 0});
    EXPECT_THAT(Heard(), IsEmpty());
}

TEST_F(GuiEvents, AHeldStickMovesOnceAndRepeatsAfterAPause) {
    The<Button>("A").Select();
    player.SetLeftStick({0.9f, 0.2f});
    // One move has been made by 0.4 seconds, two by 0.5 and three by 0.6, the last one from C
    // round to A. The slight upward tilt must not count as a direction of its own.
    StepSeconds(0.4f);
    EXPECT_EQ(Selected(), "B");
    StepSeconds(0.1f);
    EXPECT_EQ(Selected(), "C");
    StepSeconds(0.1f);
    EXPECT_EQ(Selected(), "A");
}

// Nested masks both apply: at a height of 100, x = 150 lies in both, 50 misses the inner one and
// 250 the outer one. `Lifted` is hit at a height of 900, outside the outer mask and over `Later`,
// because OnTop takes it out of both. The image in the group is shown last but lets the pointer
// through.
TEST_F(GuiEvents, MasksGroupsAndLayersDecideWhatIsHit) {
    Show(R"({"name": "Outer", "Rect": {"anchor": "BottomLeft", "size": 200}, "Mask": {}, "children": [
        {"Rect": {"position": [100, 0]}, "Mask": {}, "children": [
            {"name": "Clipped", "Rect": {"size": 600}, "Image": {}},
            {"name": "Lifted", "Rect": {"position": [0, 800]}, "OnTop": {}, "Image": {}}]}]})");
    Show(R"({"name": "Later", "Rect": {"anchor": "TopLeft", "size": 400}, "Image": {}})");
    Show(R"({"GraphicGroup": {"takesPointer": false}, "children": [{"Image": {}}]})");
    Make(R"({"Canvas": {"order": -1}, "children": [{"name": "Behind", "Image": {}}]})");

    const std::pair<Vec2, const char*> cases[] = {{{150, 100}, "Clipped"},
                                                  {{50, 100}, "Behind"},
                                                  {{250, 100}, "Behind"},
                                                  {{150, 900}, "Lifted"},
                                                  {{50, 900}, "Later"}};
    for (const auto& [point, name] : cases) {
        EXPECT_EQ(Gui::GraphicAt(point)->Object().Name(), name);
        // `Behind` belongs to a canvas of its own with a lower order, so a point that reaches it
        // has missed everything on this one.
        EXPECT_EQ(canvas->GetComponent<Canvas>()->IsHit(point), name != std::string("Behind"));
    }
}

TEST_F(GuiEvents, ThePlayerSaysWhyAControlCannotBeClicked) {
    // Being hidden is reported as the reason for B even though the veil is shown over the panel as
    // well.
    canvas->Find("B")->SetActive(false);
    Show(R"({"name": "Veil", "Image": {"colour": ["ink", 0]}})");
    for (const auto& [path, reason] :
         {std::pair("Panel/A", "covered by Canvas/Veil"), {"B", "hidden"}, {"Z", "not in"}}) {
        EXPECT_THAT([&] { player.Click(path); }, ThrowsMessage<std::runtime_error>(HasSubstr(reason)));
    }
}

}  // namespace

}  // namespace velmora
