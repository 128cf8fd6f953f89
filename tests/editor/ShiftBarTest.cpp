/*
 * Tests the bar that adds, retypes and removes a map's second shift, the button that hides things
 * per shift, the music shift button and the map counters. The cases act on the map and then check
 * that the widgets have followed, including after a load, a reload and a removal made in code.
 * What is offered depends on the shift being edited and the types in use, so the order of clicks
 * matters.
 */
#include "EditorSupport.h"
#include "editor/tools/shifts/MusicShiftButton.h"
#include "engine/gui/graphics/Text.h"
#include "harness/Screen.h"
#include "map/files/CurrentMapData.h"
#include "map/files/MapSerializer.h"
#include "map/shifts/EnabledByShiftSub.h"
#include "map/shifts/Shift.h"
#include "ui/UIAssistant.h"
#include "ui/popups/UIPopUp.h"

namespace velmora {

namespace {

using namespace testing;

std::vector<std::string> Offered(std::string_view group) {
    std::vector<std::string> names;
    for (const SceneObject* button : Scene::Find(group)->Children()) {
        if (button->IsActive()) names.push_back(button->Name());
    }
    return names;
}

TEST(ShiftBar, AddsRetypesAndRemovesTheSecondShiftAndFollowsALoad) {
    Edit([](Editor& editor) {
        const std::string oneShift = MapSerializer::MapText();
        // Run at the start, after a removal and after a load, so the one-shift state must look the
        // same however it is reached. The lone First Shift button is unusable then.
        const auto expectOneShift = [] {
            EXPECT_THAT(Offered("Shift Bar/Shifts"), ElementsAre("First Shift", "Add Shift"));
            EXPECT_THAT(Offered("First Types/Types"), ElementsAre("Night", "Overcast", "Misty", "Cold"));
            EXPECT_THAT(Offered("Second Types/Types"), IsEmpty());
            EXPECT_FALSE(IsUsable("First Shift"));
        };
        expectOneShift();

        editor.Click("Add Shift");
        EXPECT_THAT(Offered("First Types/Types"), ElementsAre("Overcast", "Misty", "Cold"));
        editor.game.Screenshot("editor-two-shifts");
        editor.Click("Second Types/Cold");
        EXPECT_THAT(Shift::ShiftTypes(), ElementsAre(EShiftType::Day, EShiftType::Cold));
        // The first shift's list leaves out the types in use, here Day and Cold, so Night is
        // offered again once the second shift gives it up.
        EXPECT_THAT(Offered("First Types/Types"), ElementsAre("Night", "Overcast", "Misty"));

        editor.Click("Second Shift");
        // Picking one shift for editing hides the other's types; a second press returns to editing
        // both.
        EXPECT_THAT(Offered("First Types/Types"), IsEmpty());
        editor.Click("Second Shift");
        EXPECT_TRUE(Shift::IsMultiEdit());
        EXPECT_THAT(Offered("First Types/Types"), SizeIs(3));

        editor.Click("Remove Shift");
        editor.Answer("SHIFTS/REMOVE_CONFIRM");
        expectOneShift();
        editor.Click("Add Shift");
        LoadMapText(editor.game, oneShift);
        expectOneShift();
    });
}

TEST(ShiftBar, HidesTheSelectionInOneShiftAndShowsItThereAgain) {
    Edit([](Editor& editor) {
        const Ref<Entity> barrel = Place(editor.game, "barrel", {-2, 0});
        Place(editor.game, "well", {2, 0});
        const auto& shown = barrel->GetComponent<EnabledByShiftSub>()->ModeEnabled();
        editor.Click("Add Shift");
        editor.Click("Next Shift");
        EXPECT_FALSE(IsUsable("Shift State"));
        editor.Select(barrel);
        editor.game.Screenshot("editor-second-shift");
        editor.Click("Shift State");
        EXPECT_TRUE(shown[EShiftMode::Primary]);
        EXPECT_FALSE(shown[EShiftMode::Secondary]);
        // Hidden in the shift on view, the barrel cannot remain selected.
        EXPECT_THAT(Editor::Selected(), IsEmpty());

        editor.Click("First Shift");
        editor.SelectArea({-4, -1}, {4, 2});
        ASSERT_THAT(Editor::Selected(), SizeIs(2));
        // At this point the well is shown in the second shift and the barrel is not, and the
        // button is unusable for the pair.
        EXPECT_FALSE(IsUsable("Shift State"));
        editor.player.Click(Editor::OnScreen({0, -2}));
        editor.Settle();
        editor.Select(barrel);
        editor.Click("Shift State");
        EXPECT_TRUE(shown[EShiftMode::Secondary]);
    });
}

TEST(MusicShiftButton, AlternatesBetweenTwoShiftsAndLetsGoOfARemovedOne) {
    Edit([](Editor& editor) {
        auto* button = editor.game.Make(R"({"include": "screens/editor/music-shift"})", UIAssistant::CanvasObject())
                           ->GetComponent<MusicShiftButton>();
        const auto press = [&] {
            button->OnPressed();
            return button->CurrentVisualMode();
        };
        EXPECT_EQ(press(), EShiftMode::Primary);
        editor.Click("Add Shift");
        EXPECT_EQ(press(), EShiftMode::Secondary);
        EXPECT_EQ(press(), EShiftMode::Primary);
        EXPECT_EQ(press(), EShiftMode::Secondary);
        Shift::RemoveShiftMode(EShiftMode::Secondary);
        // No press in between: removing the shift alone must bring the button back to Primary.
        EXPECT_EQ(button->CurrentVisualMode(), EShiftMode::Primary);
    });
}

TEST(MapCounters, FollowTheMapAndAnswerALimitOnce) {
    Edit([](Editor& editor) {
        const Text& objects = *Scene::Find("Object Counter/Count")->GetComponent<Text>();
        const Text& objectives = *Scene::Find("Objective Counter/Count")->GetComponent<Text>();
        const auto counts = [&] { return objectives.Value() + ", " + objects.Value(); };
        EXPECT_EQ(counts(), "0 / 20, 0 / 2500");
        Place(editor.game, "well", {3, 0});
        MakeObjective(Place(editor.game, "barrel"), "Round");
        editor.Reload();
        EXPECT_EQ(counts(), "1 / 20, 2 / 2500");
        editor.Select(EntityAt({0, 0}));
        editor.Click("Selection Tools/Delete");
        // The deleted barrel was an objective too, so one deletion lowers both counts.
        EXPECT_EQ(counts(), "0 / 20, 1 / 2500");

        const Colour usual = objects.Tint();
        // The limit is reported twice, 0.3 seconds apart. The counter is still tinted, but the
        // second report must not open another pop-up.
        for (int refusal = 0; refusal < 2; ++refusal) {
            CurrentMapData::OnMaxObjectCountExeededEvent.Raise();
            editor.game.StepSeconds(0.3f);
        }
        EXPECT_NE(objects.Tint(), usual);
        EXPECT_THAT(Scene::FindComponents<UIPopUp>(), SizeIs(1));
        editor.Answer("UI/OK");

        CurrentMapData::OnMaxCharacterCountExeededEvent.Raise();
        // The earlier pop-up has been answered, so the one counted here belongs to the character
        // limit. After settling, the tint is back to normal.
        editor.Settle();
        EXPECT_EQ(objects.Tint(), usual);
        EXPECT_THAT(Scene::FindComponents<UIPopUp>(), SizeIs(1));
    });
}

}  // namespace

}  // namespace velmora
