/*
 * Carries a component through its life: created once, enabled and disabled as its state and its
 * object's change, and finished once. `RefreshRunning` compares what should be with `_running` and
 * sends a callback only when they differ, so it may be called after any change.
 */
#include "engine/scene/Component.h"

#include "engine/scene/Routines.h"
#include "engine/scene/Scene.h"

namespace velmora::inline engine {

void Component::SetEnabled(bool enabled) {
    _enabled = enabled;
    RefreshRunning();
}

void Component::DestroyComponent() {
    if (std::exchange(_marked, true)) return;
    Scene& scene = Scene::Get();
    scene._markedComponents.emplace_back(this);
    ++scene._marks;
    SceneObject::_isAnythingMarked = true;
}

static_assert(sizeof(Component) == 48, "what every component keeps fits in 48 bytes");

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!_object->IsActive() || _finished) return {};
    if (!_routines) _routines = std::make_unique<StartedRoutines>();
    std::erase_if(_routines->handles, [](const RoutineHandle& started) { return !started; });
    const RoutineHandle handle = Routines::Get().Add(std::move(routine));
    // Kept before it begins, so that `StopAllRoutines` also reaches a routine during its first
    // step.
    _routines->handles.push_back(handle);
    Routines::Begin(handle);
    return handle;
}

void Component::StopAllRoutines() {
    if (!_routines) return;
    for (const RoutineHandle& routine : std::exchange(_routines->handles, {})) routine.Stop();
}

void Component::Send(void (Component::*callback)()) {
    Guarded([&] { (this->*callback)(); });
}

void Component::CreateIfDue() {
    if (_created || _finished || !_object->IsActive()) return;
    _created = true;
    Send(&Component::OnCreate);
}

void Component::RefreshRunning() {
    const bool shouldRun = _created && _enabled && !_finished && _object->IsActive();
    if (_running == shouldRun) return;
    // Set before the callback, so that a nested call from within it sees the new state and does
    // not send the same callback again.
    _running = shouldRun;
    if (shouldRun) Scene::Get().Enlist(*this);
    Send(shouldRun ? &Component::OnEnable : &Component::OnDisable);
}

void Component::Finish() {
    // With this set, `RefreshRunning` can only switch off, so a running component gets `OnDisable`
    // before `OnDestroy`, and no routine can start in either.
    if (std::exchange(_finished, true)) return;
    StopAllRoutines();
    RefreshRunning();
    if (_created) Send(&Component::OnDestroy);
}

void Component::FailMissingSibling(std::string_view type) const {
    throw ContentError(fmt::format("{}: {} needs a {} beside it", _object->Path(), _type->Name(), type));
}

}  // namespace velmora::inline engine
