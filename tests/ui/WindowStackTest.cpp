/*
 * Tests the stack of windows kept behind UIWindow's static functions, together with the pop-ups
 * and the progress bar that appear over it. Opening and closing take several frames, so tests
 * either settle between steps or act early on purpose to catch a window halfway. The first fixture
 * logs the four window events in the order they arrive and compares that log along with active
 * states, the blocker and the window count. The progress fixture starts the creation routine and
 * reports whether the single bar is shown.
 */
#include "core/util/RoutineAssistant.h"
#include "engine/gui/controls/Button.h"
#include "engine/gui/graphics/Text.h"
#include "ui/InterfaceTest.h"
#include "ui/popups/PopUpButton.h"
#include "ui/popups/ProgressBarPopUp.h"
#include "ui/popups/TextWindowPopUp.h"
#include "ui/popups/UIPopUp.h"

namespace velmora {

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class WindowStack : public InterfaceTest, public Tracked {
protected:
    WindowStack() {
        Record(UIWindow::OnFirstWindowOpened, "first");
        Record(UIWindow::OnWindowOpened, "opened");
        Record(UIWindow::OnFinalWindowClosed, "final");
        Record(UIWindow::OnWindowClosed, "closed");
    }

    // The id text is parsed into the window's identifier, and the name becomes the object's name,
    // by which Open finds it again.
    static AssetRef<Template> Window(std::string_view name, std::string_view id = "None") {
        return Template::Parse(
            "window",
            fmt::format(R"({{"name": "{}", "include": "windows/window", "UIWindow": {{"_id": "{}"}}}})", name, id));
    }

    // The returned reference turns false when the window is destroyed, so tests use it to tell a
    // closed window from a hidden one.
    Ref<SceneObject> Open(std::string_view name, std::string_view id = "None", bool hidesOthers = true) {
        UIWindow::Open(Window(name, id), hidesOthers);
        Settle();
        return canvas->Find(name);
    }

    void Back() {
        UIWindow::Back();
        Settle();
    }

    bool IsBlocked() { return canvas->Find("Blocker")->IsActive(); }
    // Taking the log also empties it, so each check sees just the events since the previous one.
    std::vector<std::string> TakeEvents() { return std::exchange(_events, {}); }

private:
    void Record(UIWindow::OnWindowChanged& event, std::string name) {
        event.Subscribe(this, [this, name](UIWindow* window) {
            // An event raised without a window is logged by its bare name, as the final one is.
            _events.push_back(window ? name + " " + window->Object().Name() : name);
        });
    }

    std::vector<std::string> _events;
};

TEST_F(WindowStack, HidesWhatANewWindowCoversAndShowsItAgainOnBack) {
    const auto bottom = Open("A", "MapLoadWindow");
    // Passing false leaves the window below visible, so A and B show together until C covers both.
    const auto beside = Open("B", "StructureEditor", false);
    EXPECT_TRUE(bottom->IsActive());
    const auto top = Open("C", "CharacterEditor");
    EXPECT_FALSE(bottom->IsActive() || beside->IsActive());
    EXPECT_THAT(TakeEvents(), ElementsAre("first A", "opened A", "opened B", "opened C"));

    Back();
    EXPECT_FALSE(top);
    // Going back restores both covered windows, not just the topmost, and the blocker stays while
    // any window is open.
    EXPECT_TRUE(bottom->IsActive() && beside->IsActive() && IsBlocked());
    EXPECT_EQ(UIWindow::CurrentId(), EWindowIds::StructureEditor);
    Back();
    Back();
    // The final event comes before the closed event of the last window, mirroring the first event,
    // which precedes the opened one.
    EXPECT_THAT(TakeEvents(), ElementsAre("closed C", "closed B", "final", "closed A"));
    EXPECT_EQ(UIWindow::CurrentId(), EWindowIds::None);
    EXPECT_FALSE(IsBlocked());
}

TEST_F(WindowStack, RefusesASecondOpeningAndOneThatMustBeAlone) {
    UIWindow::Open(Window("A"));
    // B is requested while A is still opening, so it is dropped and its object is not made.
    UIWindow::Open(Window("B"));
    Settle();
    EXPECT_FALSE(canvas->Find("B"));

    Ref<UIWindow> refused;
    // The last argument makes the window refuse to share the stack. It is still created and handed
    // to the callback, but it stays inactive and raises no event.
    UIWindow::Open(Window("C"), true, [&](UIWindow* window) { refused = window; }, false);
    Settle();
    EXPECT_FALSE(refused->Object().IsActive());
    EXPECT_THAT(TakeEvents(), ElementsAre("first A", "opened A"));
}

TEST_F(WindowStack, StillOpensWindowsAfterAnOpeningWasCutShort) {
    const std::function<void()> interruptions[] = {&UIWindow::Back, &UIWindow::ClearWindows,
                                                   [] { UIWindow::Top()->Object().Destroy(); }};
    // Each interruption is tried 0 to 3 frames into an opening, which makes 12 rounds. The stack
    // outlives a round, so each must end with it empty.
    for (const auto& interrupt : interruptions) {
        for (int frames = 0; frames < 4; ++frames) {
            SCOPED_TRACE(frames);
            Open("Below");
            UIWindow::Open(Window("Interrupted"));
            Step(frames);
            interrupt();
            Settle();
            // Opening nothing must leave no opening pending, or the next window would be refused.
            UIWindow::Open(nullptr);
            Settle();
            const auto next = Open("Next");
            ASSERT_TRUE(next && next->IsActive());
            RoutineAssistant::AssistRoutine(UIWindow::BackOutOfAll());
            Settle();
            EXPECT_FALSE(next || IsBlocked());
        }
    }
}

TEST_F(WindowStack, ClosesHiddenWindowsWithoutShowingThemAgain) {
    const auto hidden = Open("A");
    Open("B");
    TakeEvents();
    UIWindow::Back();
    // The second call comes before B has finished closing, so A is closed while still hidden.
    UIWindow::Back();
    // Stops as soon as A is gone or becomes visible. Were it shown even briefly, the reference
    // would still be valid and the next check would fail.
    StepUntil([&] { return !hidden || hidden->IsActive(); }, 1);
    EXPECT_FALSE(hidden);
    EXPECT_EQ(std::ranges::count(TakeEvents(), "final"), 1);
}

TEST_F(WindowStack, LeavesTheTutorialUnblockedButNotAWindowOverIt) {
    Open("Tutorial", "TutorialWindow");
    // The tutorial's id exempts it from blocking, but the exemption ends while another window lies
    // on top.
    EXPECT_FALSE(IsBlocked());
    Open("Other");
    EXPECT_TRUE(IsBlocked());
    Back();
    EXPECT_FALSE(IsBlocked());
}

TEST_F(WindowStack, LetsTheCloseInputAndADoubleClickCloseOneWindowEach) {
    const auto bottom = Open("A");
    const auto middle = Open("B", "None", false);
    const auto top = Open("C", "None", false);
    // All three windows hear the same close input within one frame, and just one of them may act
    // on it, leaving two.
    for (const auto& window : {top, middle, bottom}) window->GetComponent<UIWindow>()->OnWindowClose();
    Settle();
    EXPECT_EQ(UIWindow::Windows().size(), 2u);

    Button& close = The<Button>("B/Close");
    close.Click();
    Step();
    // The second click arrives a frame later, while B is still closing, and must not close A as
    // well.
    close.Click();
    Settle();
    EXPECT_EQ(UIWindow::Windows().size(), 1u);

    UIPopUp::Show({.buttons = {{Term("UI/OK")}}});
    Settle();
    // A pop-up that is not a window still shields the windows under it from the close input.
    bottom->GetComponent<UIWindow>()->OnWindowClose();
    EXPECT_TRUE(UIWindow::IsAnyOpen());
}

TEST_F(WindowStack, LeavesACoveredPopUpToBeAnsweredLater) {
    UIPopUp::Show({.buttons = {{Term("UI/OK")}}, .asWindow = true});
    Settle();
    const Ref<Button> button = canvas->Find("Pop-up")->GetComponentBelow<Button>();
    const auto above = Open("Above", "None", false);
    // The pop-up is covered, so this press must neither close the window above nor count as its
    // answer. The same button works once it is on top again.
    button->Click();
    Settle();
    ASSERT_TRUE(above);

    UIWindow::Back();
    Settle();
    button->Click();
    Settle();
    EXPECT_FALSE(UIWindow::IsAnyOpen());
}

TEST_F(WindowStack, CountsOnlyTheFirstPressOfAPopUp) {
    const auto below = Open("Below");
    for (const bool asWindow : {false, true}) {
        SCOPED_TRACE(asWindow);
        std::string answers;
        UIPopUp::Show({.title = Term("UI/DELETE"),
                       .rawMessage = "UI/OK",
                       .buttons = {{Term("UI/YES"), [&] { answers += 'y'; }},
                                   {Term("UI/NO"), [&] { answers += 'n'; }},
                                   {Term("UI/CANCEL")}},
                       .asWindow = asWindow});
        Settle();
        // As a window the pop-up hides what is below, otherwise it leaves that visible.
        EXPECT_EQ(below->IsActive(), !asWindow);
        // A raw message is shown as written, even when it reads like a term that could be
        // translated.
        EXPECT_EQ(The<Text>("Pop-up/Message").Value(), "UI/OK");
        const auto buttons = canvas->Find("Pop-up")->GetComponentsBelow<Button>();
        ASSERT_EQ(buttons.size(), 3u);
        EXPECT_EQ(buttons[1]->Link(ENavigation::Left), buttons[0]);
        EXPECT_EQ(buttons[1]->Link(ENavigation::Right), buttons[2]);
        // The links form a row without wrapping, so the outer buttons have no neighbour beyond
        // them.
        EXPECT_FALSE(buttons[0]->Link(ENavigation::Left) || buttons[2]->Link(ENavigation::Right));

        buttons[0]->Click();
        Step();
        // The pop-up is still closing when No is pressed, so the answer stays a single y.
        buttons[1]->Click();
        Settle();
        EXPECT_EQ(answers, "y");
        EXPECT_FALSE(canvas->Find("Pop-up"));
        EXPECT_TRUE(below->IsActive());
    }
}

TEST_F(WindowStack, HandsOverWhatWasTypedIntoATextPopUp) {
    std::vector<std::string> accepted;
    UIWindow::Open(Assets::Require<Template>("windows/text-pop-up"));
    Settle();
    The<TextWindowPopUp>("Text Pop-up").OnAccepted.Subscribe(this, [&](const std::string& text) {
        accepted.push_back(text);
    });
    // The field needs the focus before typing can reach it.
    player.Click("Field");
    player.Type("Under the bed");
    // Both clicks land on Accept, yet the text must be handed over once.
    player.DoubleClick(player.Reach("Accept"));
    Settle();
    EXPECT_THAT(accepted, ElementsAre("Under the bed"));
    EXPECT_THAT(UIWindow::Windows(), IsEmpty());
}

class ProgressPopUp : public InterfaceTest {
protected:
    static void Create() { RoutineAssistant::AssistRoutine(ProgressBarPopUp::Create()); }
    // Needs an existing instance, so tests call it after creation has gone far enough.
    static bool IsShown() { return ProgressBarPopUp::Instance()->Object().IsActive(); }
};

TEST_F(ProgressPopUp, IsMadeOnceForTwoCallersAndKeepsEarlyProgress) {
    // Progress reported before the bar exists is kept and applied once it is made.
    ProgressBarPopUp::UpdateProgress(0.5f);
    Create();
    Create();
    Settle();
    // Inactive objects are searched too, so a hidden duplicate from the second call would be
    // counted.
    EXPECT_EQ(canvas->GetComponentsBelow<ProgressBarPopUp>(ESearch::IncludeInactive).size(), 1u);
    EXPECT_TRUE(IsShown());
    EXPECT_FLOAT_EQ(ProgressBarPopUp::Instance()->Progress(), 0.5f);
}

TEST_F(ProgressPopUp, NeverOutlastsWorkThatEndsWhileItAppears) {
    // The 0 appears twice because the first round makes the bar and later ones find it already
    // there, merely hidden.
    for (const int frames : {0, 0, 1, 2, 3}) {
        SCOPED_TRACE(frames);
        Create();
        Step(frames);
        // Values above 1 count as finished too.
        ProgressBarPopUp::UpdateProgress(1.1f);
        Settle();
        EXPECT_FALSE(IsShown());
    }
    Create();
    Settle();
    EXPECT_TRUE(IsShown());
    // A new start resets the progress instead of keeping the 1.1 from the last round.
    EXPECT_EQ(ProgressBarPopUp::Instance()->Progress(), 0);
}

TEST_F(ProgressPopUp, NeverOutlastsWorkThatEndsAsSoonAsItIsMade) {
    Create();
    while (!ProgressBarPopUp::Instance()) Step();
    // Finishing in the very frame the instance appears must still hide the bar, although its
    // creation has not settled.
    ProgressBarPopUp::UpdateProgress(1);
    Settle();
    EXPECT_FALSE(IsShown());
}

}  // namespace

}  // namespace velmora
