#include "map/shifts/ShiftableValue.h"
#include "support/EngineTest.h"

namespace velmora {
namespace {

using enum EShiftMode;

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
    Shift::ShiftTo(Secondary, 1, 1);
    Shift::ShiftTo(Primary, 0, 0);
    EXPECT_EQ(Shift::Mode(), Secondary);
    StepSeconds(1.5f);
    EXPECT_EQ(heard, "pre shift ");
    StepSeconds(1);

    Shift::ShiftToNext(0, 0);
    Shift::ShiftToPrevious(0, 0);
    EXPECT_EQ(heard, "pre shift post pre shift post pre shift post ");
}

TEST_F(ShiftTest, RemovedDuringItsOwnTransitionDoesNotStayTheCurrentOne) {
    Shift::ShiftTo(Secondary, 1, 1);
    Shift::RemoveShiftMode(Secondary);
    StepSeconds(3);
    EXPECT_EQ(Shift::Type(), EShiftType::Day);
}

TEST_F(ShiftTest, AnEditSplitsASharedValueUnlessMultiEditIsOnAndAgreeingAgainCollapsesIt) {
    ShiftableValue<int> value(Primary, 1);
    Shift::ShiftTo(Secondary, 0, 0);
    value.ChangeCurrentValue(2);
    EXPECT_EQ(value.Serialize(), "1@1@2@2@");

    Shift::ShiftTo(Secondary, 0, 0);
    ASSERT_TRUE(Shift::IsMultiEdit());
    value.ChangeCurrentValue(3);
    EXPECT_EQ(value.Serialize(), "1@1@2@3@");
    value.ChangeCurrentValue(1);
    EXPECT_EQ(value.Serialize(), "1");
    value.ChangeValueForMode(Primary, 4);
    EXPECT_EQ(value.Serialize(), "4");
}

}  // namespace
}  // namespace velmora
