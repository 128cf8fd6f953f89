#pragma once

#include <cstdint>

#include "engine/scene/Component.h"
#include "map/entities/EntityInterfaces.h"
#include "map/shifts/IListenToShift.h"
#include "map/shifts/ShiftableValue.h"

namespace velmora {

/// An entity's pivot, whose height decides what is drawn in front, and the point by which the pointer holds it. The
/// player can move the pivot up or down, in each shift, without moving the entity.
class TargetingSlots final : public Component, public IEntitySub, public IAppearInContextMenu, public IListenToShift {
public:
    /// By how much the override changed, and whether a shift did it.
    using LayerChangedEvent = Event<float, bool>;

    static constexpr float PIVOT_OVERRIDE_STEP = 0.5f;

    static void Describe(Fields<TargetingSlots>& fields);

    /// Any entity's override was increased or decreased.
    static inline LayerChangedEvent LayerChanged;

    Vec2 GetPivotWorldLocation() const { return GetPivotWorldLocation(Position()); }
    /// Where it would be if the entity stood there.
    Vec2 GetPivotWorldLocation(Vec2 positionOverride) const {
        return positionOverride + PivotLocationOffset + Vec2(0, GetPivotOffsetPlayerOverride());
    }
    Vec2 GetPivotWorldLocationIgnoringOverride() const { return Vec2(Position()) + PivotLocationOffset; }
    Vec2 GetGrabWorldLocation() const { return Vec2(Position()) + HandGrabLocationOffset; }
    float GetPivotOffsetPlayerOverride() const { return _pivotOffsetPlayerOverride.Current(); }

    /// Raises nothing.
    void SetOverride(float amount);
    void SetPivotOffsetPlayerOverride(float newOverride);
    /// Sends the entity backward.
    void IncreasePivotOffsetPlayerOverride(float amount);
    void DecreasePivotOffsetPlayerOverride(float amount) { IncreasePivotOffsetPlayerOverride(-amount); }
    void ResetPivotOffsetPlayerOverride() { SetPivotOffsetPlayerOverride(0); }

    std::string Serialize(ESerializationType) override;
    void Deserialize(std::string_view data, ESerializationType) override;

    std::vector<EContextElement> GetContextTypes() const override;
    void LinkToActions(ActionByElement& actionByElement) override;
    bool AllowMultiEdit() const override { return true; }
    bool RequireAllSelectionsToShareElement() const override { return false; }

    void OnShift(EShiftMode previousMode, EShiftMode newMode) override;
    void OnShiftRemoved(EShiftMode removedMode) override;
    void OnEnableInOtherShift(EShiftMode newMode) override { OnDisableInCurrentShift(newMode); }
    void OnDisableInCurrentShift(EShiftMode disabledMode) override;

    /// How many times any entity's pivot offset or override has changed, events or none. The draw order keeps each
    /// entry's height until its object is placed anew, another shift is shown or this count moves on.
    static std::uint64_t PivotEditCount() { return _pivotEdits; }

    /// Once the entity is in the draw order, set only by `Deserialize`, which counts the change.
    Vec2 PivotLocationOffset;

private:
    // Beside the offset, since the pivot's height reads both.
    ShiftableValue<float> _pivotOffsetPlayerOverride{EShiftMode::Primary, 0};

public:
    Vec2 HandGrabLocationOffset;
    LayerChangedEvent OnPivotChange;

private:
    void OnCreate() override;

    static inline std::uint64_t _pivotEdits = 0;
};

}  // namespace velmora
