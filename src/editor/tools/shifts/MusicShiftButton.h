#pragma once

#include "editor/tools/shifts/ShiftIcon.h"
#include "ui/ButtonAction.h"

namespace velmora {

/// Chooses the shift whose music is being picked, without going to that shift.
class MusicShiftButton final : public ButtonAction {
public:
    using OnShiftEvent = Event<EShiftMode>;

    static void Describe(Fields<MusicShiftButton>& fields);

    EShiftMode CurrentVisualMode() const { return _currentVisualMode; }

    void OnPressed() override { ChangeVisual(); }
    void ChangeVisual();
    void UpdateSprite(EShiftMode mode);
    void UpdateSprite(EShiftMode mode, EShiftType type);

    OnShiftEvent OnShift;

private:
    void OnCreate() override;

    void OnShifted(EShiftMode previous, EShiftMode next);
    void OnShiftTypeChanged(EShiftMode mode, EShiftType type);
    void ForgetMissingShift();

    Ref<Image> _imageToModify;
    ShiftTypeSceneObjectDictionary _imageReferences;
    /// None until the first shift or press.
    EShiftMode _currentVisualMode{};
};

}  // namespace velmora
