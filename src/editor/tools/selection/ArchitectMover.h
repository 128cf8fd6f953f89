#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace velmora {

class ContainerLinks;
class MovableSub;

/// Moves the selection with the pointer: in a drag, which can be undone, or carried from the catalogue until the next
/// click. Only one move runs at a time, so its state belongs to the class; the component drives the carrying.
class ArchitectMover final : public Component {
public:
    using OnMoveEvent = Event<>;

    static bool MoveActive() { return _moveActive; }
    /// Whether objects are being carried.
    static bool MoveOnUpdate() { return _moveOnUpdate; }
    static bool IsTracked() { return _isTracked; }

    static void StartMoving(bool moveOnUpdate, bool tracked);
    /// Takes the pointer's place in the world.
    static void UpdateMove(Vec2 pointer);
    /// Without `invoke`, `OnMoveEnd` is not raised.
    static void StopMoving(bool invoke = true);
    /// Has clicks ignored until the object that is being spawned can be carried.
    static void ReserveMoveActive() { _moveActive = true; }

    /// Tells an object's components that the editor has put it somewhere else.
    static void AnnounceMoveEnd(SceneObject& object);

    static inline OnMoveEvent OnMoveStart;
    static inline OnMoveEvent OnMoveEnd;

private:
    /// Moving a thing reads its component, its object, the lists that hang from that and its children, far apart in a
    /// map of thousands and each found only through the one before. Asking for them in stages, a few things ahead of
    /// the move, lets the memory answer many at once.
    static void FetchAhead(std::size_t index);

    struct Moved {
        Ref<MovableSub> movable;
        Vec2 start;
        /// From the object to the pointer.
        Vec2 offset;
    };

    void OnPhysicsStep() override;
    void OnDestroy() override { Reset(); }

    static void PickUpSelection();
    static void StartCarrying();
    static void PutDownAt(Vec2 pointer);
    static void PutDown() { StopMoving(); }
    static void Reset();

    static inline bool _moveActive = false;
    static inline bool _moveOnUpdate = false;
    static inline bool _isTracked = false;
    static inline std::vector<Moved> _movableObjects;
    static inline std::shared_ptr<const ContainerLinks> _linksAtPickUp;
};

}  // namespace velmora
