#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

#include "engine/base/Ref.h"
#include "engine/base/SmallBlocks.h"

namespace velmora::inline engine {

class Wait;

namespace detail {

struct RunningRoutine;

/// What the frames of all routines have in common.
struct RoutineFrame {
    /// Where to go on when this frame has finished.
    struct Finish {
        bool await_ready() noexcept { return false; }
        template <class Promise>
        std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> finished) noexcept {
            return finished.promise().Leave();
        }
        void await_resume() noexcept {}
    };

    std::suspend_always initial_suspend() noexcept { return {}; }
    Finish final_suspend() noexcept { return {}; }
    void unhandled_exception() noexcept { exception = std::current_exception(); }

    std::coroutine_handle<> Enter(RoutineFrame& waitingFrame) noexcept;
    std::coroutine_handle<> Leave() noexcept;
    /// False when there is nothing to wait for.
    bool Suspend(Wait& wait);

    std::coroutine_handle<> handle;
    RunningRoutine* routine = nullptr;
    RoutineFrame* caller = nullptr;
    /// The object whose method this is.
    Identity self;
    std::exception_ptr exception;
};

template <class T>
struct RoutineResult : RoutineFrame {
    void return_value(T returned) { value = std::move(returned); }
    T Take() { return std::move(value); }
    T value{};
};

template <>
struct RoutineResult<void> : RoutineFrame {
    void return_void() {}
    void Take() {}
};

}  // namespace detail

/// A coroutine that spreads its work over frames and gives a `T`. It does nothing until it is awaited, which costs no
/// extra frame, or started. Take parameters by value, and never write one as a capturing lambda.
///
/// A method of a `Tracked` object, such as a component, is never resumed once that object is gone, whoever started it.
/// A routine that was waiting for it then carries on with an empty `T`.
template <class T>
class [[nodiscard]] Task {
public:
    struct promise_type : detail::RoutineResult<T> {
        promise_type() = default;
        template <std::derived_from<Tracked> Self, class... Args>
        explicit promise_type(const Self& object, const Args&...) {
            this->self = object.TrackedIdentity();
        }

        // A map starts tens of thousands of routines, and ends them all together.
        static void* operator new(std::size_t size) { return SmallBlocks::Take(size); }
        static void operator delete(void* frame, std::size_t size) noexcept { SmallBlocks::Give(frame, size); }

        Task get_return_object() {
            this->handle = std::coroutine_handle<promise_type>::from_promise(*this);
            return Task(this);
        }
    };

    Task(Task&& other) noexcept : _frame(std::exchange(other._frame, nullptr)) {}
    Task& operator=(Task other) noexcept {
        std::swap(_frame, other._frame);
        return *this;
    }
    ~Task() {
        if (_frame) _frame->handle.destroy();
    }

    bool await_ready() const noexcept { return false; }
    template <class Promise>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> waiting) noexcept {
        return _frame->Enter(waiting.promise());
    }
    T await_resume() {
        if (_frame->exception) std::rethrow_exception(_frame->exception);
        return _frame->Take();
    }

private:
    friend class Routines;
    explicit Task(promise_type* frame) : _frame(frame) {}

    promise_type* _frame;
};

using Routine = Task<void>;

/// Something that a routine can `co_await`. Unless it says otherwise, it is first tested in the following frame.
class Wait {
public:
    enum class ETest { AtOnce, NextFrame, EndOfFrame };

    explicit Wait(ETest firstTest = ETest::NextFrame) : _firstTest(firstTest) {}
    virtual ~Wait() = default;

    ETest FirstTest() const { return _firstTest; }
    virtual bool IsOver() { return true; }

    bool await_ready() const noexcept { return false; }
    template <class Promise>
    bool await_suspend(std::coroutine_handle<Promise> waiting) {
        return waiting.promise().Suspend(*this);
    }
    void await_resume() const noexcept {}

private:
    ETest _firstTest;
};

class NextFrame final : public Wait {};

/// Ends after this frame has been drawn, before what was destroyed in it is gone.
class EndOfFrame final : public Wait {
public:
    EndOfFrame() : Wait(ETest::EndOfFrame) {}
};

class Seconds final : public Wait {
public:
    explicit Seconds(float seconds);
    bool IsOver() override;

private:
    double _end;
};

class UnscaledSeconds final : public Wait {
public:
    explicit UnscaledSeconds(float seconds);
    bool IsOver() override;

private:
    double _end;
};

/// Does not wait at all when the condition already holds.
class Until final : public Wait {
public:
    explicit Until(std::function<bool()> condition) : Wait(ETest::AtOnce), _condition(std::move(condition)) {}
    bool IsOver() override { return _condition(); }

private:
    std::function<bool()> _condition;
};

/// A started routine. It tests as empty once that has ended, and another routine can `co_await` it.
class RoutineHandle {
public:
    RoutineHandle() = default;

    explicit operator bool() const;
    /// Also ends the routines that it waits for. From inside the routine, it takes effect at the next `co_await`.
    void Stop() const;

    Until operator co_await() const {
        return Until([handle = *this] { return !handle; });
    }

private:
    friend class Routines;
    explicit RoutineHandle(Ref<detail::RunningRoutine> routine) : _routine(routine) {}

    Ref<detail::RunningRoutine> _routine;
};

}  // namespace velmora::inline engine
