#pragma once

#include <optional>

#include "engine/scene/Routines.h"
#include "harness/Journey.h"

namespace velmora {

/// Steps the game until the routine has ended.
inline void Finish(Journey& game, Routine routine) {
    const RoutineHandle running = Routines::Start(std::move(routine));
    game.StepUntil([&] { return !running; });
}

template <class T>
Routine KeepResult(Task<T> task, std::optional<T>* result) {
    *result = co_await task;
}

/// Steps the game until the task has its result.
template <class T>
T Finish(Journey& game, Task<T> task) {
    std::optional<T> result;
    Finish(game, KeepResult(std::move(task), &result));
    return std::move(result).value();
}

}  // namespace velmora
