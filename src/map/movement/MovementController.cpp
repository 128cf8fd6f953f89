/*
 * Steps the entity toward its target in the physics step, through the move that saves nothing. It
 * steps only while it is moving and not paused, and the two flags are kept apart so that a paused
 * walk can go on later. The start event and the static mark for the drawing order follow both
 * flags.
 */
#include "map/movement/MovementController.h"

#include "map/movement/MovableSub.h"
#include "map/rendering/AutoOrderInLayer.h"

namespace velmora {

void MovementController::Describe(Fields<MovementController>& fields) {
    fields.Add("_speed", &MovementController::_speed);
}

void MovementController::MoveTo(Vec2 target) {
    _isMoving = true;
    SetTarget(target);
}

void MovementController::SetTarget(Vec2 target) {
    _targetPosition = target;
    SendMoveStart();
}

void MovementController::Stop() {
    _isMoving = false;
    OnMoveStopped.Raise(_targetPosition);
    MarkStatic(true);
}

void MovementController::Pause(bool pause) {
    _isPaused = pause;
    if (pause) {
        OnMovePaused.Raise(Position());
    } else {
        SendMoveStart();
    }
    MarkStatic(pause || !_isMoving);
}

void MovementController::TeleportTo(Vec2 target) {
    _movableSub->Move(target);
}

void MovementController::OnCreate() {
    _movableSub = RequireComponent<MovableSub>();
}

void MovementController::OnPhysicsStep() {
    if (_isPaused || !_isMoving) return;
    const float step = _speed * Time::PHYSICS_STEP;
    const Vec2 way = _targetPosition - Vec2(Position());
    // Measured before the move. With a step of 0.04, a distance of 0.03 ends now, while one of
    // exactly 0.04 is covered now and reported at the next step.
    const bool arrives = glm::dot(way, way) < step * step;
    _movableSub->Move(MoveTowards(Position(), _targetPosition, step));
    if (arrives) OnMoveEnded.Raise(_targetPosition);
}

void MovementController::SendMoveStart() {
    // A target set during a pause is announced only when the pause ends.
    if (_isPaused || !_isMoving) return;
    OnMoveStarted.Raise(_targetPosition);
    MarkStatic(false);
}

void MovementController::MarkStatic(bool isStatic) {
    if (auto* entry = GetComponent<AutoOrderInLayer>()) entry->Static = isStatic;
}

}  // namespace velmora
