/*
 * Checks what a shift does to the interactability of buttons: nothing in the editor, greyed and
 * then restored in play. Each test opens the editor with two shift modes, goes through a shift
 * there, then switches to ArchitectPlaymode and shifts back. StartShift stops halfway, so that a
 * test can look at the buttons or change them before EndShift lets the shift run out.
 */
#include "engine/scene/Scene.h"
#include "harness/Maps.h"
#include "map/shifts/Shift.h"
#include "ui/UIButton.h"

namespace velmora {

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr float SHIFT_SECONDS = 0.5f;

UIButton& ButtonAt(std::string_view path) {
    return *Ref(Ref(Scene::Find(path))->GetComponent<UIButton>());
}

/// Starts a shift and returns in its middle.
void StartShift(Journey& game, EShiftMode mode) {
    // A shift still running would blur where the middle of the new one lies.
    game.StepUntil([] { return !Shift::IsShifting(); });
    // The shift gets two spans of 0.5 s, so stepping 0.5 s ends between them.
    Shift::ShiftTo(mode, SHIFT_SECONDS, SHIFT_SECONDS);
    game.StepSeconds(SHIFT_SECONDS);
    ASSERT_TRUE(Shift::IsShifting());
}

void OpenEditorOfTwoShifts(Journey& game) {
    OpenEditor(game);
    Shift::AddShiftMode(EShiftMode::Secondary, EShiftType::Night);
}

void EndShift(Journey& game) {
    game.StepUntil([] { return !Shift::IsShifting(); });
    // The buttons are judged two frames after the shift has ended, not in the very frame of its
    // end.
    game.Step(2);
}

TEST(Buttons, GreyOutDuringAShiftInPlayOnlyAndComeBackAsTheyWere) {
    Play([](Journey& game) {
        OpenEditorOfTwoShifts(game);
        UIButton& save = ButtonAt("File Bar/Save");
        StartShift(game, EShiftMode::Secondary);
        EXPECT_TRUE(save.IsInteractable());
        EndShift(game);
        EXPECT_TRUE(save.IsInteractable());

        SwitchTo(game, EGameState::ArchitectPlaymode);
        UIButton& menu = ButtonAt("Ways Out/Menu");
        UIButton& reveal = ButtonAt("Reveal");
        // Off before the shift begins, so a restore that simply switched everything on would show.
        reveal.SetInteractable(false);
        StartShift(game, EShiftMode::Primary);
        EXPECT_FALSE(menu.IsInteractable());
        // A second start in the middle must not take the greyed look for the one to restore.
        Shift::Instance().OnPreShift.Raise(EShiftMode::Primary, EShiftMode::Secondary);
        EndShift(game);
        EXPECT_TRUE(menu.IsInteractable());
        EXPECT_FALSE(reveal.IsInteractable());
    });
}

/// What a button says of its interactability, as it says it.
struct HeardFlags {
    explicit HeardFlags(UIButton& button) {
        // The callback keeps a pointer to this object, which therefore has to stay where it was
        // made.
        button.OnInteractableChanged.Subscribe(&listener, [this](bool interactable) { heard.push_back(interactable); });
    }

    const Tracked listener;
    std::vector<bool> heard;
};

TEST(Buttons, TellOfWhatAShiftDoesToThem) {
    Play([](Journey& game) {
        OpenEditorOfTwoShifts(game);
        UIButton& save = ButtonAt("File Bar/Save");
        HeardFlags editor(save);
        StartShift(game, EShiftMode::Secondary);
        EXPECT_THAT(editor.heard, IsEmpty());
        EndShift(game);
        // The end of a shift raises the event even where the value has been true throughout.
        EXPECT_THAT(editor.heard, ElementsAre(true));

        SwitchTo(game, EGameState::ArchitectPlaymode);
        HeardFlags play(ButtonAt("Ways Out/Menu"));
        StartShift(game, EShiftMode::Primary);
        EXPECT_THAT(play.heard, ElementsAre(false));
        EndShift(game);
        EXPECT_THAT(play.heard, ElementsAre(false, true));
    });
}

TEST(Buttons, SwitchedOffDuringAShiftStayOff) {
    Play([](Journey& game) {
        OpenEditorOfTwoShifts(game);
        UIButton& save = ButtonAt("File Bar/Save");
        StartShift(game, EShiftMode::Secondary);
        save.SetInteractable(false);
        // Listening starts after the switch-off, so the one false heard below comes from the end
        // of the shift.
        HeardFlags editor(save);
        EndShift(game);
        EXPECT_FALSE(save.IsInteractable());
        EXPECT_THAT(editor.heard, ElementsAre(false));

        SwitchTo(game, EGameState::ArchitectPlaymode);
        UIButton& menu = ButtonAt("Ways Out/Menu");
        UIButton& reveal = ButtonAt("Reveal");
        StartShift(game, EShiftMode::Primary);
        // It was on when the shift began: a change made halfway wins over the state to be
        // restored.
        menu.SetInteractable(false);
        // Switched off and on again, it is as it was.
        reveal.SetInteractable(false);
        reveal.SetInteractable(true);
        EndShift(game);
        EXPECT_FALSE(menu.IsInteractable());
        EXPECT_TRUE(reveal.IsInteractable());
    });
}

}  // namespace

}  // namespace velmora
