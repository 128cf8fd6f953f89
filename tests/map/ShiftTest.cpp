/*
 * Checks the switching between a map's shifts and the values that may differ from one shift to the
 * other. Shift is global state, so the fixture sets it to Day and Night before each test and
 * collects the transition events as words in one string. Values are written either bare, when the
 * shifts share them, or as pairs of mode and value: "1@1@2@2@" is 1 in Primary and 2 in Secondary.
 * How an edit spreads depends on the mode shown and on multi-edit, so the tests of values set up
 * the shifts first.
 */
#include "map/shifts/ShiftableValue.h"
#include "support/EngineTest.h"

namespace velmora {
namespace {

using enum EShiftMode;

// Tracked lets the fixture itself be the listener of its subscriptions. These are made after the
// initialization, so the events of the setup do not get into the string.
class ShiftTest : public EngineTest, public Tracked {
protected:
    ShiftTest() {
        Shift::InitializeWithTypes({EShiftType::Day, EShiftType::Night});
        Shift::Instance().OnPreShift.Subscribe(this, [this] { heard += "pre "; });
        Shift::Instance().OnShift.Subscribe(this, [this] { heard += "shift "; });
        Shift::Instance().OnPostShift.Subscribe(this, [this] { heard += "post "; });
    }

    std::string heard;
};

TEST_F(ShiftTest, ChangesTheModeFirstSpreadsItsEventsAndRefusesAnotherMeanwhile) {
    // The two numbers are seconds. The mode changes at once, while the events spread out: after
    // 1.5 seconds "post" is still due, after 2.5 it has come.
    Shift::ShiftTo(Secondary, 1, 1);
    Shift::ShiftTo(Primary, 0, 0);
    EXPECT_EQ(Shift::Mode(), Secondary);
    StepSeconds(1.5f);
    EXPECT_EQ(heard, "pre shift ");
    StepSeconds(1);

    // Without durations all three events come within the call itself, so no stepping is needed
    // before the check.
    Shift::ShiftToNext(0, 0);
    Shift::ShiftToPrevious(0, 0);
    EXPECT_EQ(heard, "pre shift post pre shift post pre shift post ");
}

TEST_F(ShiftTest, RemovedDuringItsOwnTransitionDoesNotStayTheCurrentOne) {
    Shift::ShiftTo(Secondary, 1, 1);
    Shift::RemoveShiftMode(Secondary);
    // Three seconds outlast the two of the transition, so its end has had the chance to bring the
    // removed mode back.
    StepSeconds(3);
    EXPECT_EQ(Shift::Type(), EShiftType::Day);
}

TEST_F(ShiftTest, AnEditSplitsASharedValueUnlessMultiEditIsOnAndAgreeingAgainCollapsesIt) {
    ShiftableValue<int> value(Primary, 1);
    Shift::ShiftTo(Secondary, 0, 0);
    // One entry has served both shifts so far. The edit in Secondary gives each its own: 1 stays
    // in Primary, 2 goes to Secondary.
    value.ChangeCurrentValue(2);
    EXPECT_EQ(value.Serialize(), "1@1@2@2@");

    // Shifting to the mode already shown turns multi-edit on instead of starting a transition.
    Shift::ShiftTo(Secondary, 0, 0);
    ASSERT_TRUE(Shift::IsMultiEdit());
    // Multi-edit does not join what is already split: Primary keeps its 1.
    value.ChangeCurrentValue(3);
    EXPECT_EQ(value.Serialize(), "1@1@2@3@");
    // Now both shifts hold 1, so the pairs fold into a bare value. From here multi-edit keeps it
    // shared, which is why the edit for Primary below gives "4" and not two pairs.
    value.ChangeCurrentValue(1);
    EXPECT_EQ(value.Serialize(), "1");
    value.ChangeValueForMode(Primary, 4);
    EXPECT_EQ(value.Serialize(), "4");
}

TEST_F(ShiftTest, OfOneShiftNeverShiftsAndRetypesItsOnlyShift) {
    Shift::InitializeWithTypes({EShiftType::Day});
    // Initializing raises events of its own, which must not count against the shifts that follow.
    heard.clear();
    Shift::ShiftTo(Primary, 0, 0);
    Shift::ShiftToNext(0, 0);
    Shift::ShiftToPrevious(0, 0);
    EXPECT_EQ(heard, "");
    EXPECT_FALSE(Shift::IsMultiEdit());

    // With a single shift the request for Secondary lands on that one, while asking for the type
    // of Secondary is an error and yields Undefined.
    Shift::SetShiftType(Secondary, EShiftType::Cold);
    EXPECT_EQ(Shift::Type(), EShiftType::Cold);
    ExpectError("was out of range for shift types");
    EXPECT_EQ(Shift::GetShiftTypeForMode(Secondary), EShiftType::Undefined);
}

TEST_F(ShiftTest, ResetToAMapsTypesAnnouncesEachShiftBeforeShowingTheFirst) {
    // Starts from the second shift, so the reset really has to lead back to the first.
    Shift::ShiftTo(Secondary, 0, 0);
    std::vector<std::string> order;
    Shift::Instance().OnShiftTypeChanged.Subscribe(this, [&](EShiftMode mode, EShiftType type) {
        order.push_back(fmt::format("type {} {}", EnumName(mode), EnumName(type)));
    });
    Shift::Instance().OnShiftModeAdded.Subscribe(this, [&](EShiftMode mode, EShiftType type) {
        order.push_back(fmt::format("added {} {}", EnumName(mode), EnumName(type)));
    });
    Shift::Instance().OnShift.Subscribe(this, [&](EShiftMode from, EShiftMode to) {
        order.push_back(fmt::format("shift {} {}", EnumName(from), EnumName(to)));
    });
    Shift::InitializeWithTypes({EShiftType::Day, EShiftType::Misty});
    // Both types are announced, even Day, which did not change. The shift comes last and already
    // names Primary as its origin.
    EXPECT_THAT(order, testing::ElementsAre("type Primary Day", "added Secondary Misty", "type Secondary Misty",
                                            "shift Primary Primary"));
    EXPECT_EQ(Shift::Mode(), Primary);
}

TEST_F(ShiftTest, AddedAgainIsRefusedButEditsEveryShiftAndRemovedWhileShownShiftsBackFirst) {
    // The mode exists, so its type stays Day and not Cold, but the call still turns multi-edit on.
    Shift::AddShiftMode(Primary, EShiftType::Cold);
    EXPECT_TRUE(Shift::IsMultiEdit());
    EXPECT_THAT(Shift::ShiftTypes(), testing::ElementsAre(EShiftType::Day, EShiftType::Night));

    Shift::ShiftTo(Secondary, 0, 0);
    Shift::Instance().OnRemoveShift.Subscribe(this, [this] { heard += "removed "; });
    heard.clear();
    // Primary cannot be removed, and the attempt raises no event.
    Shift::RemoveShiftMode(Primary);
    EXPECT_EQ(heard, "");
    Shift::RemoveShiftMode(Secondary);
    // The shift back to Primary completes before the removal is announced, so a listener to the
    // removal no longer finds the removed shift on show.
    EXPECT_EQ(heard, "pre shift post removed ");
    EXPECT_FALSE(Shift::HasAnyShifts());
    EXPECT_FALSE(Shift::IsMultiEdit());
}

TEST_F(ShiftTest, ValueReadFromAnOldSaveSharesItsValueUnlessTheShiftsDiffer) {
    struct Case {
        const char* text;
        int primary, secondary;
        std::size_t entries;
    };
    // Mode 0 is the old shared entry. In "0@5@2@7@" it becomes the value of Primary beside the 7
    // of Secondary. In "0@5@2@5@" both agree, so one entry remains, whereas "1@5@2@5@" names both
    // modes and keeps two.
    for (const auto& [text, primary, secondary, entries] : {
             Case{"5", 5, 5, 1},
             Case{"0@5@", 5, 5, 1},
             Case{"0@5@2@7@", 5, 7, 2},
             Case{"0@5@2@5@", 5, 5, 1},
             Case{"1@5@2@5@", 5, 5, 2},
         }) {
        SCOPED_TRACE(text);
        const auto value = ShiftableValue<int>::Deserialize(text);
        EXPECT_EQ(value[Primary], primary);
        EXPECT_EQ(value[Secondary], secondary);
        EXPECT_EQ(value.Values().size(), entries);
    }
}

TEST_F(ShiftTest, ValueReadWithModesOfAFileOfItsOwnKeepsThemAllInTheirOrderAndWritesThemBack) {
    // More modes than the game has, one of them the old shared one, which gives way to the primary at the end.
    const auto value = ShiftableValue<int>::Deserialize("9@4@2@7@7@1@0@5@");
    EXPECT_EQ(value.Serialize(), "9@4@2@7@7@1@1@5@");
    EXPECT_EQ(value[Primary], 5);
    EXPECT_EQ(value[Secondary], 7);
    EXPECT_EQ(value[static_cast<EShiftMode>(9)], 4);

    ShiftableValue<int> copy = value;
    EXPECT_TRUE(copy.IsIdenticalTo(value));
    // Removing takes out the pair of mode 9, and registering replaces the 7 of Secondary in its
    // place without moving it to the end.
    copy.RemoveValue(static_cast<EShiftMode>(9));
    copy.RegisterValue(Secondary, 8);
    EXPECT_EQ(copy.Serialize(), "2@8@7@1@1@5@");
    ShiftableValue<int> moved = std::move(copy);
    // The pair of Secondary goes, but that of mode 7, for which the game has no shift, is kept.
    moved.RevertAllToDefault(Primary);
    EXPECT_EQ(moved.Serialize(), "7@1@1@5@");
    EXPECT_EQ(value.Serialize(), "9@4@2@7@7@1@1@5@");
}

TEST_F(ShiftTest, AnEditOfAValueNeverSetGivesTheOtherShiftTheDefaultAndAOneShiftMapNeverCollapses) {
    ShiftableValue<int> unset;
    unset.ChangeValueForMode(Primary, 3);
    // Secondary was never given a value, so it gets 0, the default of int.
    EXPECT_EQ(unset.Serialize(), "1@3@2@0@");

    Shift::InitializeWithTypes({EShiftType::Day});
    ShiftableValue<int> single(Primary, 1);
    // Both entries hold 1, yet with one shift they are not folded, and a value with two entries
    // does not equal one with a single entry.
    single.ChangeValueForMode(Secondary, 1);
    EXPECT_EQ(single.Values().size(), 2u);
    EXPECT_FALSE(single.IsEqualTo(ShiftableValue<int>(Primary, 1)));
}

}  // namespace
}  // namespace velmora
