/*
 * Exercises small interface components one at a time: tweens, tooltips, select buttons, scrolling,
 * text sizing, masks, fades, a spinner and the loading pattern. Each test shows an object
 * described in JSON, triggers it through its component or the simulated player, lets frames pass
 * and reads the resulting rectangle, tint or active state. Waiting matters, since much of this
 * work is spread over frames; where a test acts again before settling, the overlap is what it
 * checks.
 */
#include "engine/base/Random.h"
#include "engine/gui/controls/Button.h"
#include "engine/gui/controls/ScrollView.h"
#include "engine/gui/graphics/Image.h"
#include "engine/gui/graphics/Mask.h"
#include "engine/gui/graphics/Text.h"
#include "ui/InterfaceTest.h"
#include "ui/decorations/HiddenLoadingTexture.h"
#include "ui/decorations/SpinAroundPivot.h"
#include "ui/decorations/TimedDecorations.h"
#include "ui/text/TextHelpers.h"
#include "ui/text/TextSizing.h"
#include "ui/tooltips/UITooltipAttachment.h"
#include "ui/tweens/MotionTweens.h"
#include "ui/tweens/ShowAndHideTweens.h"
#include "ui/widgets/SelectButton.h"

namespace velmora {

namespace {

// The fixture acts as its own subscriber: tests pass it to Subscribe together with the handler.
class Widgets : public InterfaceTest, public Tracked {};

TEST_F(Widgets, AScaleTweenThatIsDestroyingIgnoresShowAndHide) {
    const Ref object = Show(R"({"include": "widgets/popping", "active": true})");
    SceneObjectExtension::Destroy(object);
    // Neither call may revive the object or restart a tween, since the destruction requested first
    // has to win. The reference turns false once the object is gone.
    SceneObjectExtension::Enable(object);
    SceneObjectExtension::Disable(object);
    Settle();
    EXPECT_FALSE(object);
}

TEST_F(Widgets, ASizeTweenShownDuringItsHideStaysAndFitsItsChildren) {
    const Ref object = Show(R"({"Rect": {"anchor": "Centre"}, "VerticalLayout": {"padding": 5, "spacing": 4},
        "UIRectSizeTween": {"_sizeEventsOnEnable": [{"Duration": 0.15, "Size": [90, 0], "UseChildrenHeight": true}],
                            "_sizeEventsOnDisable": [{"Duration": 0.15}]},
        "children": [{"Rect": {"size": 20}}, {"Rect": {"size": 30}}, {"active": false, "Rect": {"size": 40}}]})");
    SceneObjectExtension::Disable(object);
    // Two frames leave the hide of 0.15 seconds unfinished, so Enable has to cancel it. Otherwise
    // the hide would still deactivate the object at its end.
    Step(2);
    SceneObjectExtension::Enable(object);
    Settle();
    EXPECT_TRUE(object->IsActive());
    // The height adds up as 20 + 30 for the active children, 5 + 5 of padding and three times the
    // spacing of 4. The inactive child's 40 is left out. The 0 given as height is replaced by this
    // sum, while the width of 90 is taken as it stands.
    EXPECT_EQ(Rect::Of(*object).Size(), Vec2(90, 72));
}

TEST_F(Widgets, APopTweenAimsFromWhereItWasCreated) {
    const Ref object = Show(R"({"Rect": {"anchor": "Left", "position": [100, 0]}, "UIRectPopTween": {"_popInData": [
        {"Duration": 0.1, "TargetOffset": 30, "PopDirection": "Left"}, {"Duration": 0.1, "TargetOffset": 8, "PopDirection": "Up"},
        {"Duration": 0.1, "TargetOffset": 99, "PopDirection": ["Up", "Left"]}]}})");
    // Moving the object after creation must not shift the targets, which are measured from the
    // original (100, 0).
    Rect::Of(*object).SetAnchoredPosition({500, 500});
    object->GetComponent<UIRectPopTween>()->PopIn();
    Settle();
    // Left by 30 turns 100 into 70, and Up by 8 raises y from 0 to 8. The third entry names two
    // directions at once and leaves the position unchanged, since its 99 shows up in neither
    // coordinate.
    EXPECT_EQ(Rect::Of(*object).AnchoredPosition(), Vec2(70, 8));
}

TEST_F(Widgets, ATooltipLiesOnItsSideAndOnTheScreenAtAnyScale) {
    Show(
        R"({"name": "Edge", "include": "widgets/button", "with": {"tooltip": "MENU/QUIT_TEXT"}, "Rect": {"anchor": "Right", "size": 64}})");
    for (const Vec2i& size : {Vec2i(1280, 720), Vec2i(1920, 1080), Vec2i(2560, 1440)}) {
        SCOPED_TRACE(size.x);
        Resize(size);
        player.MoveTo("Edge");
        Settle();
        // The pointer leaves and returns without settling in between, so the tooltip is asked for
        // again while it is still reacting to the loss of the first hover.
        player.MoveTo(Vec2(10, 10));
        player.MoveTo("Edge");
        Settle();
        ASSERT_TRUE(canvas->Find("Tooltip")->IsActive());
        const Box box = The<Rect>("Tooltip").ScreenBounds();
        // The button sits at the right border, so the tooltip is pushed back until its own right
        // side meets the screen's.
        EXPECT_NEAR(box.max.x, size.x, 1);
        EXPECT_GT(box.min.y, The<Rect>("Edge").ScreenBounds().max.y);
        // The tooltip has to be gone before the next screen size is tried, so that each round
        // starts from a hidden one.
        player.MoveTo(Vec2(10, 10));
        Settle();
        EXPECT_FALSE(canvas->Find("Tooltip")->IsActive());
    }
}

TEST_F(Widgets, ASwappedTooltipComesBackToItsFirstText) {
    const auto button = Make(
        R"({"include": "widgets/button", "with": {"tooltip": "UI/YES"}, "SwapToolTipMessage": {"_message": "UI/NO"}})",
        canvas);
    button->GetComponent<SwapToolTipMessage>()->SwapMessage(true);
    player.MoveTo("Button");
    EXPECT_EQ(The<Text>("Tooltip Text").Value(), "No");
    // The click undoes the swap, and the open tooltip changes its text at once, without another
    // hover.
    player.Click("Button");
    EXPECT_EQ(The<Text>("Tooltip Text").Value(), "Yes");
}

TEST_F(Widgets, SelectButtonsOfAGroupTakeTurns) {
    // Passing true claims the number, whereas false merely reports the next free one. That is why
    // the following call must give a different number.
    const int group = SelectButton::GetNextAvailableIdentifier(true);
    EXPECT_NE(SelectButton::GetNextAvailableIdentifier(false), group);
    std::vector<std::string> events;
    for (const std::string name : {"A", "B"}) {
        Show(fmt::format(
            R"({{"name": "{}", "include": "widgets/pressable", "Image": {{}}, "SelectButton": {{}}, "DeselectableSelectButton": {{}}}})",
            name));
        SelectButton& option = The<SelectButton>(name);
        option.SetLinkedIdentifier(group);
        // The name is captured by value because the loop variable is gone by the time the second
        // button's click raises the first button's event.
        option.SelectionChange.Subscribe(this, [&events, name] { events.push_back("+" + name); });
        option.OnDeselected.Subscribe(this, [&events, name] { events.push_back("-" + name); });
        The<Button>(name).Click();
    }
    // Clicking B first releases A and then announces B, so a listener does not see two choices at
    // once.
    EXPECT_THAT(events, testing::ElementsAre("+A", "-A", "+B"));
    EXPECT_EQ(The<Image>("A").Tint(), Colour::WHITE);
    EXPECT_EQ(The<Image>("B").Tint(), Colour(0, 0, 1, 1));

    // A second click on the chosen button releases it, leaving the group with no choice.
    The<Button>("B").Click();
    EXPECT_FALSE(The<SelectButton>("B").IsSelected() || The<Button>("B").ShowsAsOn());
    SelectButton::ClearSelection(group);
    // Clearing the group gives its number back, so it is the next one offered again.
    EXPECT_EQ(SelectButton::GetNextAvailableIdentifier(false), group);
}

TEST_F(Widgets, AScrollButtonSharesItsStepAmongTheEntries) {
    Show(R"({"children": [{"name": "List", "include": "widgets/scroll-view"},
        {"name": "Down", "include": "widgets/button", "ScrollableRectButton": {"_scrollRect": "List", "_scrollValue": -0.5}}]})");
    ScrollView& list = The<ScrollView>("List");
    // The button's 0.5 is divided by the number of entries: 0.5 / 8 = 0.0625 and 0.5 / 10 = 0.05.
    // The list is kept between rounds, so the second adds just two entries.
    for (const auto& [count, step] : {std::pair(8, 0.0625f), std::pair(10, 0.05f)}) {
        while (list.Content().Object().ChildCount() < count)
            Make(R"({"Rect": {"size": 400}})", &list.Content().Object());
        // The added entries need a frame to be laid out before scrolling to the start means
        // anything.
        Step();
        list.ScrollToStart();
        The<Button>("Down").Click();
        EXPECT_NEAR(list.NormalisedPosition().y, 1 - step, 1e-4);
    }
}

TEST_F(Widgets, TextSizedBoxesKeepTheirLimitsAndMatchTheLargest) {
    Show(R"({"UniformTextBasedScale": {}, "children": [
        {"name": "Short", "Rect": {"anchor": "Centre"}, "Text": {"text": "Hi"}, "TextBasedRectTransformScale": {"_text": "."}},
        {"name": "Long", "Rect": {"anchor": "Centre"}, "Text": {"text": "A label that is far too long for its box", "wrap": false},
         "TextBasedRectTransformScale": {"_text": "."}}]})");
    // The applied scale is the box's own result, held at the lower limit of 50. The rectangle's
    // size comes after matching, so Short ends up as large as Long.
    EXPECT_EQ(The<TextBasedRectTransformScale>("Short").GetAppliedScale().x, 50);
    EXPECT_EQ(The<Rect>("Short").Size(), The<Rect>("Long").Size());
    EXPECT_GT(The<Rect>("Long").Size().x, 150);
    // The unwrapped label would need more room than this, so the upper limit of 200 holds it.
    EXPECT_LE(The<Rect>("Long").Size().x, 200);
}

TEST_F(Widgets, ARowThatIsTooLargeShrinksAsAWholeAndOneThatFitsStays) {
    Show(R"({"name": "Big", "UniformlyResizeChildren": {}, "children": [
        {"name": "Wide", "Rect": {"anchor": "Centre", "size": [222, 146], "position": [40, 20]}},
        {"name": "Square", "Rect": {"anchor": "Centre", "size": 100}}]})");
    Show(
        R"({"UniformlyResizeChildren": {}, "children": [{"name": "Small", "Rect": {"anchor": "Centre", "size": [100, 140]}}]})");
    // Everything under the parent shares one factor, here 0.5, and positions shrink with sizes.
    // Square is halved along with Wide, which keeps the arrangement in proportion.
    EXPECT_EQ(The<Rect>("Big/Wide").Size(), Vec2(111, 73));
    EXPECT_EQ(The<Rect>("Big/Wide").AnchoredPosition(), Vec2(20, 10));
    EXPECT_EQ(The<Rect>("Big/Square").Size(), Vec2(50, 50));
    EXPECT_EQ(The<Rect>("Small").Size(), Vec2(100, 140));
}

TEST_F(Widgets, AnEmptyTextIsMaskedAndOneWithWordsIsNot) {
    Show(
        R"({"name": "Box", "Mask": {}, "children": [{"name": "Words", "Text": {"text": "Hi"}, "MaskWhenTextIsEmpty": {"text": ".", "mask2D": "Box"}}]})");
    Mask& mask = The<Mask>("Box");
    The<Text>("Words").SetText("");
    // The mask follows the text on the next frame, not within SetText.
    Step();
    EXPECT_TRUE(mask.IsEnabled());
    The<Text>("Words").SetText("Typed");
    Step();
    EXPECT_FALSE(mask.IsEnabled());
}

TEST_F(Widgets, AFadingTextIsHalfWayAtHalfTimeAndThenStays) {
    Show(R"({"name": "Fading", "Text": {"text": "The end"}, "FadeInText": {"_onStart": true, "_duration": 4}})");
    EXPECT_NEAR(The<Text>("Fading").Tint().a, 0, 0.02);
    // The fade is linear over 4 seconds, so 2 seconds give an alpha of 0.5. The extra 0.1 in the
    // later step carries it safely past the end, where alpha must be exactly 1.
    StepSeconds(2);
    EXPECT_NEAR(The<Text>("Fading").Tint().a, 0.5, 0.02);
    StepSeconds(2.1f);
    EXPECT_EQ(The<Text>("Fading").Tint().a, 1);
    The<FadeInText>("Fading").StopFade();
    // Once stopped, the fade must not write alpha again, or the 0.3 set here would be lost.
    The<Text>("Fading").SetAlpha(0.3f);
    StepSeconds(1);
    EXPECT_EQ(The<Text>("Fading").Tint().a, 0.3f);
}

TEST_F(Widgets, ASpinnerPassesThroughItsPhasesAndCarriesTimeOver) {
    const Ref object = Show(R"({"SpinAroundPivot": {"_angularSpeedData": {"HoldValue": 40}}})");
    SpinAroundPivot& spinner = *object->GetComponent<SpinAroundPivot>();
    spinner.StartWindup();
    // The phases last 0.75, 1.5 and 1 second, ending at 0.75, 2.25 and 3.25. The checks fall at
    // 0.7, 2.2, 3.2 and 4.2, the first three just before a phase ends, so time lost at a change of
    // phase would make a later status wrong.
    for (const auto& [seconds, status] : {std::pair(0.7f, EProcessStatus::Preparing),
                                          {1.5f, EProcessStatus::Ongoing},
                                          {1.0f, EProcessStatus::Ending},
                                          {1.0f, EProcessStatus::Done}}) {
        StepSeconds(seconds);
        EXPECT_EQ(spinner.Status(), status);
    }
    // Speed rises and falls evenly, so both ramps count half: 40 * (0.375 + 1.5 + 0.5) = 95
    // degrees.
    EXPECT_NEAR(object->LocalRotation(), 40 * (0.75 / 2 + 1.5 + 1.0 / 2), 1);
}

TEST_F(Widgets, TheLoadingPatternCoversTheScreenAtAnyTiltAndHidesOneOddPicture) {
    for (const int tilt : {0, 30, 90, 135, 180, 200, 270, 359}) {
        SCOPED_TRACE(tilt);
        const auto pattern =
            Show(fmt::format(R"({{"include": "VLR3_LoadingScreen1", "RowBasedMover": {{"_scrollSpeed": 2000}},
            "HiddenLoadingTexture": {{"_minRotation": {0}, "_maxRotation": {0}}}}})",
                             tilt));
        // At this speed the rows travel far in two seconds, so the coverage check also depends on
        // their being brought round again.
        StepSeconds(2);
        const std::vector<SceneObject*> pictures = pattern->Children();
        const auto common = Assets::Require<Sprite>("art/ui/icons#search");
        EXPECT_EQ(
            std::ranges::count_if(
                pictures, [&](SceneObject* each) { return each->GetComponent<Image>()->CurrentSprite() != common; }),
            1);
        // The sample points include the screen's edges and corners, and each needs the centre of
        // some picture within 120 pixels.
        for (int x = 0; x <= 1920; x += 240) {
            for (int y = 0; y <= 1080; y += 270) {
                EXPECT_TRUE(std::ranges::any_of(
                    pictures,
                    [&](SceneObject* each) { return glm::distance(Vec2(each->Position()), Vec2(x, y)) < 120; }))
                    << x << ", " << y;
            }
        }
        pattern->Destroy();
    }
    // With neither component configured there is nothing to draw, and no pictures are made.
    EXPECT_EQ(Show(R"({"RowBasedMover": {}, "HiddenLoadingTexture": {}})")->ChildCount(), 0);
}

TEST_F(Widgets, TheLoadingPatternKeepsATiltCloseToAnAxis) {
    for (const float tilt : {2.0f, 88.5f, 181.0f, 358.0f}) {
        SCOPED_TRACE(tilt);
        const auto pattern = Show(fmt::format(
            R"({{"include": "VLR3_LoadingScreen1", "HiddenLoadingTexture": {{"_minRotation": {0}, "_maxRotation": {0}}}}})",
            tilt));
        // Angles are compared modulo 180: a tilt of 358 leaves 178, as does a row turned to 178.
        // Rounding the tilt to the nearest axis would miss by up to 2 degrees, far over the
        // tolerance.
        for (const SceneObject* picture : pattern->Children()) {
            // Every other row is turned right round.
            EXPECT_NEAR(std::fmod(picture->LocalRotation(), 180.0f), std::fmod(tilt, 180.0f), 0.01f);
        }
        pattern->Destroy();
    }
}

}  // namespace

}  // namespace velmora
