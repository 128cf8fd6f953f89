#pragma once

#include <memory>
#include <vector>

#include "engine/base/Service.h"
#include "engine/scene/Routine.h"

namespace velmora::inline engine {

/// Resumes every started routine when its wait is over, in the order in which they were started.
class Routines : public Service<Routines> {
public:
    Routines();
    ~Routines();

    /// Runs the routine to its first wait. Started here rather than on a component, it survives scene loads.
    static RoutineHandle Start(Routine routine);

    void ResumeDue();
    void ResumeAtEndOfFrame();
    /// Ends all routines, at quit.
    void StopAll();

private:
    friend class Component;
    friend struct detail::RoutineFrame;

    /// Separate from running it, so that an owner can stop a routine that has not reached its first wait.
    RoutineHandle Add(Routine routine);
    static void Begin(RoutineHandle handle);

    template <class IsDue, class AfterResume>
    void ResumeEach(IsDue isDue, AfterResume afterResume);

    std::vector<std::unique_ptr<detail::RunningRoutine>> _running;
    /// Waits for the end of the frame begun since the last walk at the end of a frame, which is spared without any.
    std::size_t _endOfFrameWaits = 0;
};

}  // namespace velmora::inline engine
