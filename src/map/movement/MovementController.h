#pragma once

#include "engine/scene/Component.h"

namespace velmora {

class MovableSub;

/// Walks an entity towards a point at an even speed.
class MovementController final : public Component {
public:
    /// Carries the target; a pause carries the place.
    using MovementEvent = Event<Vec2>;

    static void Describe(Fields<MovementController>& fields);

    /// Also while it is paused.
    bool IsMoving() const { return _isMoving; }

    void MoveTo(Vec2 target);
    /// Neither starts nor stops it.
    void SetTarget(Vec2 target);
    void Stop();
    void Pause(bool pause);
    void TeleportTo(Vec2 target);
    /// In world units per second.
    void SetSpeed(float movementSpeed) { _speed = movementSpeed; }

    MovementEvent OnMoveStarted;
    MovementEvent OnMoveStopped;
    /// Raised at every step until a listener gives it another target or stops it.
    MovementEvent OnMoveEnded;
    MovementEvent OnMovePaused;

private:
    void OnCreate() override;
    void OnPhysicsStep() override;

    void SendMoveStart();
    void MarkStatic(bool isStatic);

    float _speed = 2;
    Ref<MovableSub> _movableSub;
    Vec2 _targetPosition;
    bool _isPaused = false;
    bool _isMoving = false;
};

}  // namespace velmora
