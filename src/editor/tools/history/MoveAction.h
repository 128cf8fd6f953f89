#pragma once

#include "editor/tools/history/ArchitectObjectReferencer.h"
#include "editor/tools/history/TrackedAction.h"

namespace velmora {

class MovableSub;

/// An object was moved. The positions are used as they are, neither clamped nor snapped.
class MoveAction final : public TrackedAction {
public:
    MoveAction(const MovableSub* sub, Vec2 start, Vec2 end);
    MoveAction(ObjectKey key, Vec2 start, Vec2 end);

    void Undo() override { Move(StartPosition, &MoveAndTell); }
    void Redo() override { Move(EndPosition, &MoveAndTell); }
    /// Without the move event, so that no container takes the object in or lets it go.
    void EventlessRedo() { Move(EndPosition, &MoveQuietly); }

    Vec2 StartPosition;
    Vec2 EndPosition;
    /// Whether to wait for an object that an earlier action of the step is still creating.
    bool NeedsDelay = false;

private:
    using Mover = void (*)(MovableSub&, Vec2);

    static void MoveAndTell(MovableSub& movable, Vec2 position);
    static void MoveQuietly(MovableSub& movable, Vec2 position);
    static void MoveNow(const ObjectKey& key, Vec2 position, Mover mover);
    static Routine MoveOnceCreated(ObjectKey key, Vec2 position, Mover mover);
    void Move(Vec2 position, Mover mover) const;

    ObjectKey _key;
};

}  // namespace velmora
