/*
 * Builds small canvases from JSON text, drives them with a simulated player and reads back which
 * object holds the GUI selection. A typical test makes its objects, steps a few frames so that
 * layouts and links exist, then sends presses through Walk and compares the visited names. The
 * selection is global state read through GuiSelection, so a test starts from whatever its own
 * input has caused. The later tests leave selection aside and check a stick-driven button, delayed
 * listeners and a hand-filled row by counting calls or reading positions.
 */
#include "engine/gui/controls/Button.h"
#include "engine/gui/controls/ScrollView.h"
#include "engine/gui/events/GuiSelection.h"
#include "harness/HubTest.h"
#include "ui/navigation/NavigationHelper.h"
#include "ui/widgets/CustomHorizontalBox.h"

namespace velmora {
namespace {

using enum EGamepadButton;

class Navigation : public HubTest {
protected:
    // An empty string stands for no selection, so tests can compare names without a null check.
    static std::string Selected() { return GuiSelection::Current() ? GuiSelection::Current()->Name() : ""; }
    /// Buttons named by their numbers.
    static std::string Entries(int count, std::string_view components) {
        // The components text is spliced in after the Button entry of each object, so it must be
        // empty or begin with a comma. A count of 0 gives an empty string, which leaves the
        // surrounding children array valid.
        std::vector<std::string> entries;
        for (int index = 0; index < count; ++index) {
            entries.push_back(
                fmt::format(R"({{"name": "{}", "Rect": {{"size": 100}}, "Button": {{}} {}}})", index, components));
        }
        return fmt::format("{}", fmt::join(entries, ","));
    }
    /// The names of what is selected after each press.
    std::string Walk(std::initializer_list<EGamepadButton> presses) {
        // A press that leads nowhere still adds an entry: the name already selected appears again,
        // which is how the tests show that an edge holds.
        std::vector<std::string> visited;
        for (const EGamepadButton press : presses) {
            player.Press(press);
            Step(3);
            visited.push_back(Selected());
        }
        return fmt::format("{}", fmt::join(visited, " "));
    }
};

TEST_F(Navigation, SelectsOnlyForAGamepadAndRecoversFromTheNewestContextDown) {
    MakeOnCanvas(
        R"({"ControllerNavigationGroup": {"_fallbackSelection": "Menu"}, "children": [{"name": "Menu", "Button": {}}]})");
    MakeOnCanvas(R"({"ControllerNavigationGroup": {"_fallbackSelection": "1"}, "children": [)" + Entries(2, "") + "]}");
    Step(3);
    // Both groups name a fallback, yet nothing is selected until a gamepad button is pressed.
    EXPECT_EQ(Selected(), "");
    // West is no direction, so it only wakes the selection. The group made last wins, giving its
    // fallback 1 rather than Menu.
    EXPECT_EQ(Walk({West}), "1");
    // Losing 1 falls to its neighbour 0 in the same group. Losing 0 as well empties that group, so
    // the older group's Menu takes over.
    for (const auto& [lost, next] : {std::pair{"1", "0"}, {"0", "Menu"}}) {
        Scene::Find(lost)->SetActive(false);
        Step(3);
        EXPECT_EQ(Selected(), next);
    }
    // Moving the pointer hands control to the mouse, which clears the selection.
    player.MoveTo(CENTRE);
    Step(3);
    EXPECT_EQ(Selected(), "");
}

TEST_F(Navigation, AGridIsLinkedByItsColumnsAndAgainWhenACellGoes) {
    MakeOnCanvas(R"({"Rect": {"anchor": "Centre", "size": [340, 400]}, "GridLayout": {"cell": 100, "spacing": 10},
        "ControllerNavigationGroup": {"_fallbackSelection": "0"}, "ControllerNavigationListLinker": {},
        "GridLayoutGroupNavigationLink": {}, "children": [)" +
                 Entries(7, R"(, "ControllerNavigationLinkItem": {})") + "]}");
    Step(4);
    // Three cells of 100 with two gaps of 10 take 320 of the 340 width, and a fourth would need
    // 430, so the rows are 0 1 2, 3 4 5 and 6. The first Right already moves on from the fallback
    // 0 to 1. The third Right stays on 2 at the row's end, and the second Down stays on 5 because
    // nothing lies below it.
    EXPECT_EQ(Walk({Right, Right, Right, Down, Down, Left, Left, Down, Up, Up}), "1 2 2 5 5 4 3 6 3 0");
    Scene::Find("1")->SetActive(false);
    Step(2);
    // The walk above ended on 0. Right now reaches 2 instead of the hidden 1, so the links must
    // have been made afresh.
    EXPECT_EQ(Walk({Right, Down}), "2 5");
}

TEST_F(Navigation, AWrappingListJoinsItsLinesButNotItsEnds) {
    MakeOnCanvas(
        R"({"ControllerNavigationGroup": {"_fallbackSelection": "0"}, "ControllerNavigationLinkChildrenList": {},
        "ControllerNavigationListLinker": {"_listDirection": "Horizontal", "_width": 2, "_enableWrap": true},
        "children": [)" +
        Entries(4, R"(, "ControllerNavigationLinkItem": {})") + "]}");
    Step(3);
    EXPECT_EQ(Walk({Up, Down, Down, Down, Down, Left}), "0 1 2 3 3 1");
}

TEST_F(Navigation, AnAreaWalksAWholeListBeforeLeavingItAndKeepsTheSelectionInView) {
    MakeOnCanvas(R"({"ControllerNavigationGroup": {"_fallbackSelection": "0"}, "NavigationArea": {}, "children": [
        {"name": "Backdrop", "Button": {}},
        {"name": "List", "Rect": {"anchor": "Centre", "size": [100, 200]}, "ScrollView": {"content": "Content"}, "children": [
            {"name": "Content", "Rect": {"anchor": "StretchTop", "size": [0, 500]}, "VerticalLayout": {},
             "children": [)" +
                 Entries(5, "") + R"(]}]},
        {"name": "Done", "Rect": {"anchor": "Centre", "size": 100, "position": [0, -180]}, "Button": {}}]})");
    // An entry that is not interactable must be passed over, so the walk goes from 1 to 3.
    Scene::Find("2")->GetComponent<Button>()->SetInteractable(false);
    Step(2);
    // The view shows 200 of the 500 high content, so entries 3 and 4 start below its edge. Done
    // lies nearer to 1 than 3 does at that moment, yet the list has to be finished first. Up from
    // Done then returns to the list's last entry, and Backdrop is not visited.
    EXPECT_EQ(Walk({Left, Down, Down, Down, Down, Down, Up}), "0 1 3 4 Done Done 4");
    // Position 1 is the top and 0 the bottom, so the last entry has been scrolled fully into view.
    EXPECT_NEAR(Scene::Find("List")->GetComponent<ScrollView>()->NormalisedPosition().y, 0, 0.01f);
}

TEST_F(Navigation, AnAreaReachesTheButtonsOnACard) {
    MakeOnCanvas(R"({"ControllerNavigationGroup": {"_fallbackSelection": "Card"}, "NavigationArea": {}, "children": [
        {"name": "Card", "Rect": {"anchor": "Centre", "size": 300}, "Button": {}, "children": [
            {"name": "Like", "Rect": {"anchor": "BottomRight", "size": 50}, "Button": {}}]},
        {"name": "Done", "Rect": {"anchor": "Bottom", "size": 100}, "Button": {}}]})");
    // Like lies inside Card, so Down has to enter the card before it can leave for Done, and Up
    // from Like returns to the enclosing card.
    EXPECT_EQ(Walk({Down, Up, Down, Down}), "Like Card Like Done");
}

TEST_F(Navigation, AnEntryScrollsIntoViewWithItsMarginForAGamepadOnly) {
    const auto* list =
        MakeOnCanvas(R"({"Rect": {"anchor": "Centre", "size": [100, 200]}, "ScrollView": {"content": "Content"},
        "children": [{"name": "Content", "Rect": {"anchor": "StretchTop", "size": [0, 600]}, "VerticalLayout": {},
        "children": [)" +
                     Entries(6, R"(, "AutoScrollItem": {})") + "]}]}")
            ->GetComponent<ScrollView>();
    Step(2);
    // Selecting from code before any gamepad input must leave the list at its top, position 1.
    NavigationHelper::Select(Scene::Find("3"));
    EXPECT_EQ(list->NormalisedPosition().y, 1);
    player.Press(West);
    // Entry 3 ends 400 below the content's top. Showing it with a margin of 10 in a view of 200
    // means scrolling 210 of the 400 available, which leaves 190 / 400 = 0.475.
    EXPECT_NEAR(list->NormalisedPosition().y, (200 - 10) / 400.0f, 0.001f);
}

TEST_F(Navigation, SubmitEntersATabAndCancelComesBackToTheTabThatIsRemembered) {
    SceneObject* const window = MakeOnCanvas(R"({
        "ControllerNavigationTrackDefault": {"_fallbackSelection": "A", "_trackedSelectables": ["A", "B"]},
        "SubMenuTabs": {"_tabs": [{"SubItem": "B", "TabTarget": "Page"}, {"SubItem": "Page"}]},
        "TabControllerNavigation": {"OnTabReturn": [{"call": "ReturnToLatestTabButton"}]},
        "children": [{"name": "A", "Button": {"down": "B"}, "SubMenuItem": {}}, {"name": "B", "Button": {}, "SubMenuItem": {}},
                     {"name": "Page", "SubMenuItemGroup": {}, "children": [{"name": "Option", "Button": {}}]}]})");
    // Down follows the link from A to B, and South opens B's page and selects Option. The second
    // South only presses Option, which leads nowhere, and East returns to the tab that was
    // entered.
    EXPECT_EQ(Walk({Down, South, South, East}), "B Option Option B");
    window->SetActive(false);
    EXPECT_EQ(Selected(), "");
    window->SetActive(true);
    // B comes back although the fallback is A, because the tracked selection outlives the window
    // being inactive. No frame is stepped, so this has to happen within SetActive.
    EXPECT_EQ(Selected(), "B");
}

TEST_F(Navigation, OnePushOfTheStickTurnsOneLevelCard) {
    MakeOnCanvas(R"({"LevelSelectControllerNavigation": {"_navigateRightButton": "0"}, "children": [)" +
                 Entries(1, "") + "]}");
    int turns = 0;
    Scene::Find("0")->GetComponent<Button>()->OnClicked.Subscribe(this, [&] { ++turns; });
    // The first four values belong to one push and count once, however far the stick goes. The
    // push to -1 adds nothing, as just a right button is named. Returning to 0 rearms the stick,
    // so the last value makes the second turn.
    for (const float push : {0.4f, 0.7f, 1.0f, 0.6f, 0.0f, -1.0f, 0.0f, 1.0f}) player.SetLeftStick({push, 0});
    EXPECT_EQ(turns, 2);
}

TEST_F(Navigation, DelayedListenersAreCalledOnlyOnceTheirTimeHasPassed) {
    MakeOnCanvas(R"({"name": "Late", "include": "widgets/button",
        "DelayedClickEventsButton": {"_delay": 0.5, "_onPressedCallbacks": [{"target": "A", "call": "SetActive", "with": false}]},
        "DelayedUIEvents": {"_delay": 1, "_events": [{"target": "B", "call": "SetActive", "with": false}]},
        "children": [{"name": "A"}, {"name": "B"}]})");
    Step();
    player.Click("Late");
    // The checks fall at 0.35, 0.70 and 1.05 seconds, so the delay of 0.5 has run out by the
    // second and the delay of 1 by the third.
    for (const auto& expected : {std::pair{true, true}, {false, true}, {false, false}}) {
        StepSeconds(0.35f);
        EXPECT_EQ(std::pair(Scene::Find("A")->IsActive(), Scene::Find("B")->IsActive()), expected);
    }
}

TEST_F(Navigation, AHandMadeRowIsLaidOutOnceAFrameAndParksWhatIsInactive) {
    SceneObject* const row = MakeOnCanvas(R"({"Rect": {"anchor": "Left"},
        "CustomHorizontalBox": {"_widthReference": "Reference", "_defaultHiddenPosition": [-1000, 0]}, "children": [
        {"Rect": {"anchor": "Left", "size": 100}}, {"Rect": {"anchor": "Left", "size": 50}},
        {"Rect": {"anchor": "Left", "size": 80}}, {"name": "Reference", "Rect": {"anchor": "Left", "size": 20}}]})");
    auto& box = *row->GetComponent<CustomHorizontalBox>();
    int passes = 0;
    box.OnRegenerate.Subscribe(this, [&] { ++passes; });
    // The three registrations come before any frame, so they must share one layout pass. Entry 0
    // gets an extra 5, and entry 1 is registered as inactive.
    for (const int index : {0, 1, 2}) box.Register(row->Child(index), index == 0 ? 5 : 0, index != 1);
    Step(2);
    // The row itself was not registered, so this returns -1 and must not cause another pass, which
    // the count of 1 below confirms.
    EXPECT_EQ(box.Deregister(row), -1);
    Step(2);

    const auto placeOf = [&](int index) { return Rect::Of(*row->Child(index)).AnchoredPosition().x; };
    // Entry 0 starts at its 5, and entry 2 at 5 + 100 + 5 = 110. The inactive entry 1 is parked at
    // the hidden x of -1000 plus that same 110, and takes no room in the row.
    EXPECT_THAT((std::array{placeOf(0), placeOf(1), placeOf(2)}), testing::ElementsAre(5, -890, 110));
    // The width is that of the two active entries, 100 + 80.
    EXPECT_EQ(Rect::Of(*row).SizeOffset().x, 180);
    EXPECT_EQ(box.GetActiveEntryCount(), 2);
    EXPECT_EQ(passes, 1);
}

}  // namespace

}  // namespace velmora
