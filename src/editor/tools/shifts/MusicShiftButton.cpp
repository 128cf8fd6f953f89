/*
 * Keeps track of the shift whose music is being picked, separately from the shift the map is in.
 * Presses, shift changes and type changes run through UpdateSprite, which swaps the icon, stores
 * the mode and raises OnShift.
 */
#include "editor/tools/shifts/MusicShiftButton.h"

#include "editor/tools/shifts/ShiftWatching.h"
#include "engine/gui/graphics/Image.h"

namespace velmora {

void MusicShiftButton::Describe(Fields<MusicShiftButton>& fields) {
    fields.Add("_imageToModify", &MusicShiftButton::_imageToModify)
        .Add("_imageReferences", &MusicShiftButton::_imageReferences)
        .Add("_currentVisualMode", &MusicShiftButton::_currentVisualMode);
}

void MusicShiftButton::ChangeVisual() {
    if (!MapHasShift(EShiftMode::Secondary)) return;
    const EShiftMode current = Shift::Mode();
    // From the current shift a press goes to the opposite one, and from anything else to the
    // current one. In the primary shift, presses therefore alternate between secondary and
    // primary.
    UpdateSprite(_currentVisualMode == current ? Shift::GetOppositeShiftMode(current) : current);
}

// A mode without a defined type changes nothing and raises no event.
void MusicShiftButton::UpdateSprite(EShiftMode mode) {
    const EShiftType type = Shift::GetShiftTypeForMode(mode);
    if (type != EShiftType::Undefined) UpdateSprite(mode, type);
}

void MusicShiftButton::UpdateSprite(EShiftMode mode, EShiftType type) {
    if (_imageToModify) ShowShiftIcon(*_imageToModify, _imageReferences, type);
    // Stored before the event, so listeners that read CurrentVisualMode get the new value.
    _currentVisualMode = mode;
    OnShift.Raise(mode);
}

void MusicShiftButton::OnCreate() {
    Shift::Instance().OnShift.Subscribe(this, &MusicShiftButton::OnShifted);
    Shift::Instance().OnShiftTypeChanged.Subscribe(this, &MusicShiftButton::OnShiftTypeChanged);
    WatchShifts(this, &MusicShiftButton::ForgetMissingShift);
    if (!_imageToModify || !MapHasShift(_currentVisualMode)) return;
    // Sets just the icon, so creating the button raises no OnShift.
    ShowShiftIcon(*_imageToModify, _imageReferences, Shift::GetShiftTypeForMode(_currentVisualMode));
}

void MusicShiftButton::OnShifted(EShiftMode previous, EShiftMode next) {
    if (previous != next) UpdateSprite(next);
}

void MusicShiftButton::OnShiftTypeChanged(EShiftMode mode, EShiftType type) {
    if (mode == _currentVisualMode) UpdateSprite(mode, type);
}

void MusicShiftButton::ForgetMissingShift() {
    // With one shift left the button ignores presses, so it could never be turned back.
    if (_currentVisualMode == EShiftMode::Secondary && !Shift::HasAnyShifts()) UpdateSprite(EShiftMode::Primary);
}

}  // namespace velmora
