#include "engine/scene/Routines.h"

#include <optional>
#include <utility>

#include "engine/base/Console.h"
#include "engine/base/Fetch.h"
#include "engine/base/Time.h"

namespace velmora::inline engine {

/// A started routine with the chain of routines that it waits for.
struct detail::RunningRoutine final : Tracked, InSmallBlocks {
    RunningRoutine(Routine routine, RoutineFrame& frame) : body(std::move(routine)), root(&frame), innermost(&frame) {
        frame.routine = this;
    }

    void Stop() {
        ended = true;
        if (!executing) body.reset();
    }

    void ResumeIfOver() {
        if (const RoutineFrame* orphan = OutermostOrphan()) {
            innermost = orphan->caller;
            innermost ? Resume() : Stop();
        } else if (IsWaitOver()) {
            Resume();
        }
    }

    void Resume() {
        wait = nullptr;
        executing = true;
        innermost->handle.resume();
        executing = false;
        if (root->exception) Guarded([this] { std::rethrow_exception(root->exception); });
        if (ended || root->handle.done()) Stop();
    }

    bool IsWaitOver() {
        std::optional<bool> isOver;
        executing = true;
        Guarded([&] { isOver = wait->IsOver(); });
        executing = false;
        if (ended || !isOver) Stop();
        return !ended && *isOver;
    }

    const RoutineFrame* OutermostOrphan() const {
        const RoutineFrame* orphan = nullptr;
        for (const RoutineFrame* frame = innermost; frame; frame = frame->caller) {
            if (frame->self.IsGone()) orphan = frame;
        }
        return orphan;
    }

    bool WaitsForEndOfFrame() const { return test == Wait::ETest::EndOfFrame; }

    std::optional<Routine> body;
    RoutineFrame* root;
    RoutineFrame* innermost;
    Wait* wait = nullptr;
    std::int64_t waitingSinceFrame = 0;
    /// How the wait is first tested, kept here so that a walk over every routine reads the wait only of those due.
    Wait::ETest test = Wait::ETest::NextFrame;
    bool executing = false;
    bool ended = false;
};

std::coroutine_handle<> detail::RoutineFrame::Enter(RoutineFrame& waitingFrame) noexcept {
    caller = &waitingFrame;
    routine = caller->routine;
    if (routine->ended) return std::noop_coroutine();
    routine->innermost = this;
    return handle;
}

std::coroutine_handle<> detail::RoutineFrame::Leave() noexcept {
    if (!caller || routine->ended) return std::noop_coroutine();
    routine->innermost = caller;
    return caller->handle;
}

bool detail::RoutineFrame::Suspend(Wait& wait) {
    const Wait::ETest test = wait.FirstTest();
    if (!routine->ended && test == Wait::ETest::AtOnce && wait.IsOver()) return false;
    routine->wait = &wait;
    routine->test = test;
    routine->waitingSinceFrame = Time::Frame();
    if (test == Wait::ETest::EndOfFrame) {
        if (Routines* routines = Routines::TryGet()) ++routines->_endOfFrameWaits;
    }
    return true;
}

Seconds::Seconds(float seconds) : _end(Time::Now() + seconds) {}

bool Seconds::IsOver() {
    return Time::Now() >= _end;
}

UnscaledSeconds::UnscaledSeconds(float seconds) : _end(Time::UnscaledNow() + seconds) {}

bool UnscaledSeconds::IsOver() {
    return Time::UnscaledNow() >= _end;
}

RoutineHandle::operator bool() const {
    return _routine && !_routine->ended && !_routine->root->self.IsGone();
}

void RoutineHandle::Stop() const {
    if (_routine) _routine->Stop();
}

Routines::Routines() = default;

Routines::~Routines() {
    StopAll();
}

RoutineHandle Routines::Start(Routine routine) {
    const RoutineHandle handle = Get().Add(std::move(routine));
    Begin(handle);
    return handle;
}

RoutineHandle Routines::Add(Routine routine) {
    detail::RoutineFrame& frame = *routine._frame;
    _running.push_back(std::make_unique<detail::RunningRoutine>(std::move(routine), frame));
    return RoutineHandle(_running.back().get());
}

void Routines::Begin(RoutineHandle handle) {
    handle ? handle._routine->Resume() : handle.Stop();
}

template <class IsDue, class AfterResume>
void Routines::ResumeEach(IsDue isDue, AfterResume afterResume) {
    // A load starts thousands of routines, each in memory of its own that the frame has not yet read: asking for
    // those a few ahead, and for what the next ones wait on, lets the memory answer while this one is looked at.
    constexpr std::size_t AHEAD = 8;
    for (std::size_t index = 0, count = _running.size(); index < count; ++index) {
        if (index + AHEAD < count) FetchLine(_running[index + AHEAD].get());
        if (index + AHEAD / 2 < count) FetchLine(_running[index + AHEAD / 2]->wait);
        detail::RunningRoutine& routine = *_running[index];
        if (!routine.ended && isDue(routine)) {
            routine.ResumeIfOver();
            afterResume(routine);
        }
    }
    std::erase_if(_running, [](const auto& routine) { return routine->ended; });
}

void Routines::ResumeDue() {
    ResumeEach(
        [frame = Time::Frame()](const detail::RunningRoutine& routine) {
            return routine.waitingSinceFrame < frame && !routine.WaitsForEndOfFrame();
        },
        [](const detail::RunningRoutine&) {});
}

void Routines::ResumeAtEndOfFrame() {
    if (std::exchange(_endOfFrameWaits, 0) == 0) return;
    ResumeEach([](const detail::RunningRoutine& routine) { return routine.WaitsForEndOfFrame(); },
               // One whose wait is not over yet is looked at again at the end of the next frame.
               [this](const detail::RunningRoutine& routine) {
                   if (!routine.ended && routine.WaitsForEndOfFrame()) ++_endOfFrameWaits;
               });
}

void Routines::StopAll() {
    // By index, since the destructors of a routine's variables may start another.
    for (std::size_t index = 0; index < _running.size(); ++index) _running[index]->Stop();
}

}  // namespace velmora::inline engine
