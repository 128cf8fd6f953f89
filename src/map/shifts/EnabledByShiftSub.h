#pragma once

#include "engine/scene/Component.h"
#include "map/entities/EntityInterfaces.h"
#include "map/shifts/IListenToShift.h"
#include "map/shifts/ShiftableValue.h"

namespace velmora {

/// In which shifts an entity is shown. One that is shown in none leaves the map.
class EnabledByShiftSub final : public Component, public IEntitySub, public IListenToRecordRead, public IListenToShift {
public:
    using OnEnabledEvent = Event<>;

    const ShiftableValue<bool>& ModeEnabled() const { return _modeEnabled; }
    /// What it last announced. Whoever subscribes late starts from this.
    bool IsShown() const { return _isShown; }
    bool IsDisabledInOtherMode(EShiftMode currentMode) const;
    void CopyFrom(const EnabledByShiftSub& other) { _modeEnabled = other._modeEnabled; }

    std::string Serialize(ESerializationType serializationType) override;
    void Deserialize(std::string_view data, ESerializationType serializationType) override;
    void OnRecordRead(ESerializationType) override;

    void OnShift(EShiftMode previousMode, EShiftMode newMode) override;
    void OnShiftRemoved(EShiftMode removedMode) override;
    void OnEnableInOtherShift(EShiftMode newMode) override;
    void OnDisableInCurrentShift(EShiftMode disabledMode) override;

    OnEnabledEvent OnEnabled;
    OnEnabledEvent OnDisabled;

private:
    void OnCreate() override;

    Routine ApplyOnceLoaded();

    ShiftableValue<bool> _modeEnabled;
    bool _isShown = true;
    bool _waitingForTouchpoint = false;
};

}  // namespace velmora
