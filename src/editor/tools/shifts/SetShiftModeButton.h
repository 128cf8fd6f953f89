#pragma once

#include "core/flow/PlaymodeChanger.h"
#include "editor/tools/shifts/ShiftIcon.h"
#include "ui/ButtonAction.h"

namespace velmora {

/// Shows one shift's type and goes to that shift. In the editor, a press on the shift that is shown toggles multi-edit.
class SetShiftModeButton final : public ButtonAction {
public:
    static void Describe(Fields<SetShiftModeButton>& fields);

    void OnPressed() override { SetShiftMode(); }
    void SetShiftMode() const;

    /// Whether it can be pressed while its shift is shown.
    bool CanToggleToDefaultShiftMode = true;

private:
    void OnCreate() override;
    void OnStart() override { Refresh(); }

    void Refresh() const;
    void SetInteractionAvailable() const;
    void SetButtonIcons() const;
    void UpdateSprite(EShiftType type) const;
    void DisableInteractable();
    void OnShiftEnded();
    void OnTogglePlayMode(EGameState previous, EGameState next);

    EShiftMode _modeToSetTo = EShiftMode::Primary;
    Ref<Image> _imageOutlineToModify;
    Ref<Image> _imageFillToModify;
    float _shiftDelay = 1.75f;
    float _postShiftDelay = 1.5f;
    ShiftTypeSceneObjectDictionary _imageFills;
    ShiftTypeSceneObjectDictionary _imageOutlines;
    bool _isShifting = false;
};

}  // namespace velmora
