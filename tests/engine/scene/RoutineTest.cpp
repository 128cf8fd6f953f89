/*
 * Starts coroutines on an actor or on the shared runner, steps the engine, and compares what they
 * wrote into a trace with the expected order. The cases cover how a routine ends: by itself, by
 * its handle, by an exception, or with its object. Others pin down in which frame a wait is over.
 * Routines get pointers to the traces, which must therefore outlive them.
 */
#include "engine/scene/Routines.h"
#include "support/EngineTest.h"

namespace velmora {
namespace {

using testing::ElementsAre;
using Trace = std::vector<std::string>;

/// First tested at the end of a frame, and over at the last of so many tests.
class EndOfFrameAfter final : public Wait {
public:
    explicit EndOfFrameAfter(int tests) : Wait(ETest::EndOfFrame), _tests(tests) {}
    // Counts down before comparing: with 3 the tests leave 2, 1 and 0, and the third ends the
    // wait. Zero or less ends it at the first test.
    bool IsOver() override { return --_tests <= 0; }

private:
    int _tests;
};

class Actor final : public Component {
public:
    Routine Count(Trace* trace) {
        // Never ends by itself. It writes before it waits, so the 0 appears while the routine is
        // being started.
        for (int count = 0;; ++count) {
            trace->push_back(std::to_string(count));
            co_await NextFrame();
        }
    }

    Task<int> AnswerLater() {
        co_await Seconds(1);
        // Reads the layer only after the wait, so the object must still be there by then.
        co_return Object().Layer() + 42;
    }

    Routine DestroySelf(Trace* trace) {
        co_await NextFrame();
        Object().Destroy();
        trace->push_back("marked");
        // The object goes at the end of this frame, so the routine must not get past this wait.
        co_await NextFrame();
        trace->push_back("resumed after destruction");
    }
};

// The text is taken by value because the coroutine keeps its parameters across waits, when a
// caller's string might be gone.
Routine Note(Trace* trace, std::string text) {
    // Already true when first asked, so it passes without giving up the frame.
    co_await Until([] { return true; });
    trace->push_back(text);
}

class RoutineTest : public EngineTest {
protected:
    Trace trace;
    Ref<Actor> actor = Scene::CreateObject("Actor")->AddComponent<Actor>();
};

TEST_F(RoutineTest, ThatNeverWaitsEndsInsideItsStartAndLeavesAnEmptyHandle) {
    const auto outer = [](Trace* trace) -> Routine {
        co_await Note(trace, "inner");
        trace->push_back("outer");
    };
    // Neither routine ever had to wait, so both are finished before the start returns and there is
    // nothing left for a handle to refer to.
    EXPECT_FALSE(Routines::Start(outer(&trace)));
    EXPECT_THAT(trace, ElementsAre("inner", "outer"));
}

TEST_F(RoutineTest, EndsWhenItsObjectIsDeactivatedButNotWhenItsComponentIsDisabled) {
    const RoutineHandle counting = actor->StartRoutine(actor->Count(&trace));
    actor->SetEnabled(false);
    Step();
    actor->Object().SetActive(false);
    EXPECT_FALSE(counting);
    // The object is inactive, so nothing starts and no second 0 is written. Activating it again
    // below does not revive the first routine either: the trace ends at 1.
    EXPECT_FALSE(actor->StartRoutine(actor->Count(&trace)));
    actor->Object().SetActive(true);
    Step();
    EXPECT_THAT(trace, ElementsAre("0", "1"));
}

TEST_F(RoutineTest, StoppedFromInsideRunsToItsNextWaitAndDoesNotReturnToItsCaller) {
    // Static, so that the outer lambda can use it without a capture. What the routines need is
    // passed as parameters, which live in the coroutine itself.
    static constexpr auto INNER = [](Trace* trace, const RoutineHandle* self) -> Routine {
        co_await NextFrame();
        // Stopping only takes effect at the next wait or the end, so the line after it still runs,
        // but the caller is never resumed.
        self->Stop();
        trace->push_back("stopped");
    };
    const auto outer = [](Trace* trace, const RoutineHandle* self) -> Routine {
        co_await INNER(trace, self);
        trace->push_back("outer");
    };
    RoutineHandle handle;
    // The routine holds the address of this handle and uses it only after the next frame, when the
    // assignment is done.
    handle = Routines::Start(outer(&trace, &handle));
    Step(3);
    EXPECT_FALSE(handle);
    EXPECT_THAT(trace, ElementsAre("stopped"));
}

TEST_F(RoutineTest, MayDestroyItsOwnObject) {
    actor->StartRoutine(actor->DestroySelf(&trace));
    Step(3);
    EXPECT_FALSE(actor);
    EXPECT_THAT(trace, ElementsAre("marked"));
}

TEST_F(RoutineTest, MethodOnTheSharedRunnerEndsWithItsObjectAndItsCallerCarriesOn) {
    const auto ask = [](Ref<Actor> actor, Trace* trace) -> Routine {
        // The first answer comes after one second as layer 0 + 42. The second is half a second
        // short when the actor is destroyed, so its task ends without a value and the caller
        // receives 0.
        trace->push_back(std::to_string(co_await actor->AnswerLater()));
        trace->push_back(std::to_string(co_await actor->AnswerLater()));
    };
    Trace counts;
    // Started on the shared runner, yet it ends with the actor because it is a method of that
    // component.
    const RoutineHandle counting = Routines::Start(actor->Count(&counts));
    Routines::Start(ask(actor, &trace));
    StepSeconds(1.5f);
    actor->Object().Destroy();
    Step(2);
    EXPECT_FALSE(counting);
    EXPECT_THAT(trace, ElementsAre("42", "0"));
}

TEST_F(RoutineTest, ThatThrowsIsLoggedAndEndsAlone) {
    const auto fail = []() -> Routine {
        co_await NextFrame();
        // Following an empty handle throws, and the exception leaves the coroutine here.
        Ref<Actor>()->SetEnabled(true);
    };
    ExpectError("Followed an empty");
    const RoutineHandle failing = Routines::Start(fail());
    const RoutineHandle counting = actor->StartRoutine(actor->Count(&trace));
    Step();
    EXPECT_FALSE(failing);
    // The other routine was started later and still runs, so the failure stays with the routine
    // that threw.
    EXPECT_TRUE(counting);
}

TEST_F(RoutineTest, EndOfFrameComesInTheSameFrameAndOnlyOncePerFrame) {
    const auto stamp = [](Trace* trace) -> Routine {
        co_await NextFrame();
        for (int pass = 0; pass < 3; ++pass) {
            trace->push_back(std::to_string(Time::Frame()));
            co_await EndOfFrame();
        }
    };
    Routines::Start(stamp(&trace));
    Step(5);
    // The first entry is written in frame 1 and the wait ends in that same frame. The second wait
    // begins at the end of frame 1 and is over only at the end of frame 2.
    EXPECT_THAT(trace, ElementsAre("1", "1", "2"));
}

TEST_F(RoutineTest, EveryWaitForTheEndOfAFrameIsTestedThereWhereverItBegan) {
    static constexpr auto STAMP = [](Trace* trace) -> Routine {
        co_await EndOfFrame();
        trace->push_back("started at the end of a frame, resumed at the end of " + std::to_string(Time::Frame()));
    };
    const auto start = [](Trace* trace) -> Routine {
        co_await NextFrame();
        co_await EndOfFrame();
        Routines::Start(STAMP(trace));
        co_await EndOfFrameAfter(3);
        trace->push_back("over at the end of " + std::to_string(Time::Frame()));
    };
    Routines::Start(start(&trace));
    Step(6);
    // Both waits begin at the end of frame 1 and are first tested at the end of frame 2. The one
    // that needs three tests gets them at the ends of 2, 3 and 4.
    EXPECT_THAT(trace, ElementsAre("started at the end of a frame, resumed at the end of 2", "over at the end of 4"));
}

}  // namespace
}  // namespace velmora
