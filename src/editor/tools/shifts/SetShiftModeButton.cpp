/*
 * Lets a button switch the map to one shift and keeps its look in step with the map. Shift events
 * lead to Refresh, which recomputes whether it can be pressed, its icons and its switched-on look.
 * The events around a running shift and a change of game state recompute only the first of these.
 * A press goes straight to Shift, and the button changes its look when the events come back.
 */
#include "editor/tools/shifts/SetShiftModeButton.h"

#include "editor/tools/shifts/ShiftWatching.h"
#include "engine/gui/controls/Button.h"
#include "engine/gui/graphics/Image.h"
#include "input/InputManager.h"

namespace velmora {

void SetShiftModeButton::Describe(Fields<SetShiftModeButton>& fields) {
    using Self = SetShiftModeButton;
    fields.Add("_modeToSetTo", &Self::_modeToSetTo)
        .Add("_imageOutlineToModify", &Self::_imageOutlineToModify)
        .Add("_imageFillToModify", &Self::_imageFillToModify)
        .Add("_shiftDelay", &Self::_shiftDelay)
        .Add("_postShiftDelay", &Self::_postShiftDelay)
        .Add("_imageFills", &Self::_imageFills)
        .Add("_imageOutlines", &Self::_imageOutlines)
        .Add("CanToggleToDefaultShiftMode", &Self::CanToggleToDefaultShiftMode);
}

void SetShiftModeButton::SetShiftMode() const {
    // The delays count only in gameplay and towards another shift; in the editor, or for the shift
    // already shown, the call goes out with 0 and 0.
    if (InputManager::Instance()->IsInGameplay() && _modeToSetTo != Shift::Mode()) {
        Shift::ShiftTo(_modeToSetTo, _shiftDelay, _postShiftDelay);
    } else {
        Shift::ShiftTo(_modeToSetTo, 0, 0);
    }
}

void SetShiftModeButton::OnCreate() {
    WatchShifts(this, &SetShiftModeButton::Refresh);
    Shift::Instance().OnPreShift.Subscribe(this, &SetShiftModeButton::DisableInteractable);
    Shift::Instance().OnPostShift.Subscribe(this, &SetShiftModeButton::OnShiftEnded);
    PlaymodeChanger::OnChangePlaymode.Subscribe(this, &SetShiftModeButton::OnTogglePlayMode);
}

void SetShiftModeButton::Refresh() const {
    SetInteractionAvailable();
    SetButtonIcons();
    OwnButton().LinkedButton().SetShowsAsOn(IsShiftBeingEdited(_modeToSetTo));
}

void SetShiftModeButton::SetInteractionAvailable() const {
    // While toggling is allowed, the shown shift's own button stays usable if the map has any
    // shifts; otherwise it needs another shift to go to.
    const bool hasEffect = CanToggleToDefaultShiftMode ? Shift::HasAnyShifts() : _modeToSetTo != Shift::Mode();
    OwnButton().SetInteractable(!_isShifting && MapHasShift(_modeToSetTo) && hasEffect);
}

void SetShiftModeButton::SetButtonIcons() const {
    UpdateSprite(Shift::GetShiftTypeForMode(MapHasShift(_modeToSetTo) ? _modeToSetTo : EShiftMode::Primary));
}

void SetShiftModeButton::UpdateSprite(EShiftType type) const {
    if (!_imageFillToModify || !_imageOutlineToModify) return;
    ShowShiftIcon(*_imageFillToModify, _imageFills, type);
    ShowShiftIcon(*_imageOutlineToModify, _imageOutlines, type);
}

void SetShiftModeButton::DisableInteractable() {
    // The flag outlives this call, so a Refresh in mid-shift cannot make the button usable again.
    _isShifting = true;
    SetInteractionAvailable();
}

void SetShiftModeButton::OnShiftEnded() {
    _isShifting = false;
    SetInteractionAvailable();
}

void SetShiftModeButton::OnTogglePlayMode(EGameState, EGameState next) {
    CanToggleToDefaultShiftMode = next == EGameState::Architect;
    SetInteractionAvailable();
}

}  // namespace velmora
