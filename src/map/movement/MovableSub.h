#pragma once

#include "engine/scene/Component.h"
#include "map/entities/EntityInterfaces.h"
#include "map/shifts/IListenToShift.h"
#include "map/shifts/ShiftableValue.h"

namespace velmora {

inline namespace engine {
class Body;
}
class Inspector;

/// Owns an entity's position, which may be another in each shift. Positions are in the world.
class MovableSub final : public Component, public IEntitySub, public IListenToShift, public IAppearInContextMenu {
public:
    using OnMoveEvent = Event<Vec2>;

    static std::uint8_t GetIndex();

    Body* Rigidbody() const;
    const ShiftableValue<Vec2>& ShiftedPositions() const { return _shiftedPositions; }

    /// Remembers nothing, as for a step of a walk.
    void Move(Vec2 targetPos);
    // These three also remember the position for the current shift. The first puts the object at depth 0.
    void SavedMove(Vec2 targetPos);
    void SavedMoveIndirect(Vec2 targetPos);
    void EventlessSavedMove(Vec2 targetPos);
    void ForciblySendMoveEvent() const { OnMove.Raise(Position()); }

    /// Makes the position in that shift the position in all.
    void Apply(EShiftMode selected);
    void RevertCurrentToOther();
    void RevertOtherToCurrent();
    void LinkToInspector(Inspector& inspector);

    std::string Serialize(ESerializationType serializationType) override;
    void Deserialize(std::string_view data, ESerializationType serializationType) override;

    void OnShift(EShiftMode previousMode, EShiftMode newMode) override;
    void OnShiftRemoved(EShiftMode removedMode) override;
    void OnEnableInOtherShift(EShiftMode newMode) override { OnDisableInCurrentShift(newMode); }
    void OnDisableInCurrentShift(EShiftMode disabledMode) override;

    std::vector<EContextElement> GetContextTypes() const override;
    void LinkToActions(ActionByElement& actionByElement) override;
    bool AllowMultiEdit() const override { return true; }
    bool RequireAllSelectionsToShareElement() const override { return false; }

    OnMoveEvent OnMove;
    /// In place of `OnMove`.
    OnMoveEvent OnMovedViaShift;

private:
    void OnCreate() override;

    Routine FollowShift();
    void MoveInAllShifts(Vec2 position);

    ShiftableValue<Vec2> _shiftedPositions;
};

}  // namespace velmora
