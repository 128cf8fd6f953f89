#pragma once

#include "engine/scene/Routines.h"

namespace velmora {

/// Runs the routines of plain classes, and those that must go on while their object is hidden or a scene loads. A
/// component's method still ends when the component is destroyed; make the routine static if it must outlive it.
class RoutineAssistant {
public:
    static RoutineHandle AssistRoutine(Routine routine) { return Routines::Start(std::move(routine)); }
    static void StopAssistedRoutine(const RoutineHandle& routine) { routine.Stop(); }
};

}  // namespace velmora
