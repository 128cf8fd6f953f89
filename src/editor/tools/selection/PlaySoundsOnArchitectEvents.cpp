/*
 * Turns the mover's start and end events into interface sounds. Each event uses up its own flag
 * and re-arms that of the other, which makes the two sounds alternate.
 */
#include "editor/tools/selection/PlaySoundsOnArchitectEvents.h"

#include "core/audio/SoundManager.h"
#include "editor/tools/selection/ArchitectMover.h"

namespace velmora {

void PlaySoundsOnArchitectEvents::Describe(Fields<PlaySoundsOnArchitectEvents>& fields) {
    fields.Add("_onGrab", &PlaySoundsOnArchitectEvents::_onGrab)
        .Add("_onPlace", &PlaySoundsOnArchitectEvents::_onPlace);
}

void PlaySoundsOnArchitectEvents::OnCreate() {
    ArchitectMover::OnMoveStart.Subscribe(this, &PlaySoundsOnArchitectEvents::OnMoveStart);
    ArchitectMover::OnMoveEnd.Subscribe(this, &PlaySoundsOnArchitectEvents::OnMoveEnd);
}

void PlaySoundsOnArchitectEvents::OnMoveStart() {
    // Both flags begin as true, so the sequence start, start, end, end plays the grab sound at the
    // first start and the place sound at the first end.
    if (std::exchange(_canPlayGrab, false)) SoundManager::PlayUIEffect(_onGrab);
    _canPlayPlace = true;
}

void PlaySoundsOnArchitectEvents::OnMoveEnd() {
    if (std::exchange(_canPlayPlace, false)) SoundManager::PlayUIEffect(_onPlace);
    _canPlayGrab = true;
}

}  // namespace velmora
