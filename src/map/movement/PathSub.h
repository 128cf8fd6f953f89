#pragma once

#include <memory>

#include "core/flow/KeptThroughTestPlay.h"
#include "engine/scene/Component.h"
#include "map/entities/EntityInterfaces.h"
#include "map/movement/PathPoint.h"
#include "map/shifts/IListenToShift.h"

namespace velmora {

class MovementController;

/// The path that a character walks in play, resting at its points. It has no points, or at least two.
class PathSub final : public Component,
                      public IEntitySub,
                      public IListenToArchitectMove,
                      public IAppearInContextMenu,
                      public IListenToShift,
                      public IKeptThroughTestPlay {
public:
    using Points = std::vector<std::shared_ptr<PathPoint>>;
    using OnComponentDestroyedEvent = Event<PathSub*>;
    using OnArchitectMoveEvent = Event<Vec2>;

    const Points& GetPath() const { return _pathPoints; }
    std::shared_ptr<PathPoint> AddPoint(Vec2 point);
    std::shared_ptr<PathPoint> AddPoint(int id, Vec2 point);
    void MovePoint(int id, Vec2 pos);
    void RemovePoint(int id);

    /// Walks the path from its first point.
    void ArchitectStartMovement();
    /// Puts a character that is on its way, or has been, back on the first point, and leaves any other where it stands.
    void ArchitectStopMovement();
    /// Back on the first point, paused and stopped, and turned as it was before a test play or preview set it walking.
    void ResetPosition();

    std::string Serialize(ESerializationType serializationType) override;
    void Deserialize(std::string_view data, ESerializationType) override;

    void OnMoveStart() override;
    void OnMoveEnd() override;
    void OnPreShift(EShiftMode previousMode, EShiftMode newMode) override;
    std::vector<EContextElement> GetContextTypes() const override { return {EContextElement::CharacterPath}; }
    void NoteBeforeTestPlay() override;
    /// However long the play was, and whether it walks or rests, the map gets back what its author made.
    void GiveBackAfterTestPlay() override { ResetPosition(); }

    OnComponentDestroyedEvent OnComponentDestroyed;
    /// The first point has followed the character to this place.
    OnArchitectMoveEvent OnArchitectMove;
    /// Whether it goes round, or else back and forth.
    bool Looping = false;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override { OnComponentDestroyed.Raise(this); }

    /// How the character looks: mirrored or not, and seen from the front or the back. Walking turns it both ways.
    struct Pose {
        bool flipped = false;
        int facing = 0;
    };

    Routine JoinGame();
    void OnChangePlaymode(EGameState prevState, EGameState newState);
    void OnMapSaveStarted();
    void ResetPath();
    /// The first point moves to where the character stands, and a walk on its way goes on toward the second.
    void FollowCharacter();
    bool IsOnItsWay() const;
    void SetOff();
    void Rewind();
    void WalkTo(int index);
    void OnArrived();
    Routine RestAndWalkOn();
    void EndRestingClip();
    int NextIndex();
    void DoOnceFlip();
    Pose CurrentPose() const;
    void TurnTo(const Pose& pose);

    Points _pathPoints;
    bool _returning = false;
    int _pathingToIndex = 0;
    std::shared_ptr<PathPoint> _nextPoint;
    Ref<MovementController> _movementController;
    bool _doOnce = false;
    RoutineHandle _rest;
    /// Taken when a test play or the editor's preview sets it walking, so that nothing the walk turned stays in the
    /// map.
    NotedForTestPlay<Pose> _poseBeforeWalk;
    /// Taken when a shift moves the first point of a walk that is on its way: the walk goes on from where the shift
    /// found it, and the map gets the author's point back with the rest.
    NotedForTestPlay<Vec2> _authorsFirstPoint;
};

}  // namespace velmora
