#pragma once

#include "core/assets/Dictionaries.h"
#include "engine/scene/Component.h"
#include "map/shifts/ShiftEnums.h"

namespace velmora {

using ShiftTypeSceneObjectDictionary = SerializableDictionary<EShiftType, Ref<SceneObject>>;

/// The icon that tells that an objective can be seen in one of the map's shifts.
class ObjectiveShiftHint final : public Component {
public:
    static void Describe(Fields<ObjectiveShiftHint>& fields);

    void EnableImage() { SetShouldDisplay(true); }
    void SetShouldDisplay(bool shouldDisplay);
    /// Shows the icon of the shift's type, provided that it is asked for and the map has that shift.
    void DisplayImage() const;

private:
    void OnCreate() override;

    EShiftMode _modeToRepresent = EShiftMode::Primary;
    ShiftTypeSceneObjectDictionary _shiftImages;
    bool _shouldDisplay = false;
};

}  // namespace velmora
