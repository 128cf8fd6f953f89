/*
 * Picks the look of the pointer from hovers, clicks, grabs and the background brush. Requests go
 * through ChangeToCursorMode, which refuses them while a brush has locked the look, puts them off
 * during the flash of a click, and declines the default look while something lies under the
 * pointer. Brush looks go to the system pointer as well as to the gamepad cursor's image and leave
 * _cursorMode alone; the other looks are stored there and shown on the image. The hover flags must
 * be up to date before a look is asked for, as IsOverSomething reads them.
 */
#include "input/pointer/CursorManager.h"

#include "core/flow/PlaymodeChanger.h"
#include "core/util/Log.h"
#include "engine/gui/graphics/Image.h"
#include "engine/platform/Display.h"
#include "input/InputManager.h"

namespace velmora {
namespace {

using enum EDynamicCursorMode;

void ShowAsSystemPointer(const DynamicCursor& look) {
    if (!look.CursorImage) return;
    const Pixels picture = look.CursorImage->ReadPixels();
    const Box& quad = look.CursorImage->Quad();
    // Turns the hot spot from pivot units with y up into a distance from the top left corner with
    // y down. For a quad from (-0.5, -0.5) to (0.5, 0.5), a hot spot of (-0.25, 0.5) becomes
    // (0.25, 0), which is pixel (16, 0) of a 64 by 64 picture.
    const Vec2 fromTopLeft(look.CursorHotSpot.x - quad.min.x, quad.max.y - look.CursorHotSpot.y);
    Display::SetPointerImage(picture, Vec2i(fromTopLeft / quad.Size() * Vec2(picture.Size())));
}

}  // namespace

void DynamicCursor::Describe(Fields<DynamicCursor>& fields) {
    fields.Add("CursorImage", &DynamicCursor::CursorImage)
        .Add("CursorColouredImage", &DynamicCursor::CursorColouredImage)
        .Add("CursorHotSpot", &DynamicCursor::CursorHotSpot);
}

void CursorManager::Describe(Fields<CursorManager>& fields) {
    fields.Add("_cursorDefault", &CursorManager::_cursorDefault)
        .Add("_cursorInteract", &CursorManager::_cursorInteract)
        .Add("_cursorOnClick", &CursorManager::_cursorOnClick)
        .Add("_cursorGrab", &CursorManager::_cursorGrab)
        .Add("_cursorBackgroundPainter", &CursorManager::_cursorBackgroundPainter)
        .Add("_cursorBackgroundEraser", &CursorManager::_cursorBackgroundEraser)
        .Add("_cursorContainer", &CursorManager::_cursorContainer)
        .Add("_onClickDuration", &CursorManager::_onClickDuration)
        .Add("_gamepadCursor", &CursorManager::_gamepadCursor)
        .Operation("ChangeCursorToPointerClickUI", &CursorManager::ChangeCursorToPointerClickUI);
}

void CursorManager::OnCreate() {
    _instance = this;
    PlaymodeChanger::OnChangePlaymode.Subscribe(this, &CursorManager::OnPlaymodeChanged);

    const auto input = InputManager::Instance();
    if (!input) return;
    input->OnPointerClick.Subscribe(this, &CursorManager::ChangeCursorToPointerClick);
    input->OnPointerClickArchitect.Event().Subscribe(this, &CursorManager::ChangeCursorToPointerClick);
    // A press that moves over the interface never becomes a drag, so nothing would end its grab.
    input->OnArchitectHoldDragStarted.Subscribe(this, [this, input] {
        if (!input->HitUI()) OnGrabStart();
    });
    input->OnArchitectHoldDragStopped.Subscribe(this, &CursorManager::OnGrabEnd);
    input->OnCameraMovePointer.Subscribe(this, &CursorManager::OnCameraMove);
}

void CursorManager::OnDestroy() {
    // The lock is set just while a brush look is on the system pointer, which would otherwise keep
    // that picture after this object is gone.
    if (_lockCursorInMode) Display::ResetPointerImage();
}

void CursorManager::SetCursorInteractable(bool state, bool isUI, bool isContainer) {
    // One missing picture among these four stops the whole update, before either hover flag
    // changes.
    for (const EDynamicCursorMode mode : {CursorInteract, CursorDefault, CursorGrab, CursorClick}) {
        if (!LookOf(mode).CursorImage) return Log::PostLog(ESeverity::Error, "a Dynamic Cursor has not been assigned ");
    }
    const bool leavesInterface = isUI && !state;
    // Leaving a control gets through even during a grab. Otherwise _isInteractableUI would stay
    // set and later block the return to the default look.
    if (_cursorMode == CursorGrab && !leavesInterface) return;

    (isUI ? _isInteractableUI : _isHoverEntity) = state;
    // Leaving an object while still over a control asks for the default look, which
    // ChangeToCursorMode declines because the other flag is still set.
    ChangeToCursorMode(!state ? CursorDefault : isContainer && !isUI ? CursorContainer : CursorInteract);
}

void CursorManager::SetIsInteractableObject(bool interactable) {
    if (_cursorMode == CursorGrab || interactable == _isInteractableObject) return;
    _isInteractableObject = interactable;
    // Asks for the same mode again, so that ShowOnGamepadCursor chooses anew between the plain and
    // the coloured picture.
    ChangeToCursorMode(_cursorMode);
}

void CursorManager::ChangeCursorToPointerClick() {
    if (_lockCursorInMode) return;
    // The flash is given from the interact look alone. From other looks a click asks for the
    // default, which is declined if something lies under the pointer and no grab is on.
    if (_cursorMode != CursorInteract) return ChangeToCursorMode(CursorDefault);
    _isClicking = true;
    ShowOnGamepadCursor(CursorClick);
    StartRoutine(ChangeBack());
}

Routine CursorManager::ChangeBack() {
    co_await Seconds(_onClickDuration);
    // Must be cleared before the request below, which would otherwise be put off again.
    _isClicking = false;
    // The pointer may have left during the flash, or come to something else.
    const EDynamicCursorMode after = std::exchange(_modeAfterClick, std::nullopt).value_or(_cursorMode);
    // A change of playmode clears _isInteractableUI without asking for a look, so an interact mode
    // with nothing left under the pointer becomes the default here.
    ChangeToCursorMode(after == CursorInteract && !IsOverSomething() ? CursorDefault : after);
}

void CursorManager::ChangeToCursorMode(EDynamicCursorMode mode) {
    if (_lockCursorInMode) return;
    if (_isClicking) {
        // A later request replaces an earlier one, so the last one made during the flash wins.
        _modeAfterClick = mode;
        return;
    }
    if (mode == CursorDefault && _cursorMode != CursorGrab && IsOverSomething()) return;
    if (mode == CursorBackgroundPainter || mode == CursorBackgroundEraser) {
        ShowAsSystemPointer(LookOf(mode));
    } else {
        _cursorMode = mode;
    }
    ShowOnGamepadCursor(mode);
}

const DynamicCursor& CursorManager::LookOf(EDynamicCursorMode mode) const {
    switch (mode) {
        case CursorInteract: return _cursorInteract;
        case CursorClick: return _cursorOnClick;
        case CursorGrab: return _cursorGrab;
        case CursorBackgroundPainter: return _cursorBackgroundPainter;
        case CursorBackgroundEraser: return _cursorBackgroundEraser;
        case CursorContainer: return _cursorContainer;
        case CursorDefault: break;
    }
    return _cursorDefault;
}

void CursorManager::ShowOnGamepadCursor(EDynamicCursorMode mode) const {
    if (!_gamepadCursor) return;
    const DynamicCursor& look = LookOf(mode);
    const bool isColoured = _isInteractableObject && look.CursorColouredImage;
    _gamepadCursor->GetComponent<Image>()->SetSprite(isColoured ? look.CursorColouredImage : look.CursorImage);
}

void CursorManager::OnGrabStart() {
    // During a flash the request below is put off, so the mode is set here for hovers to be
    // ignored at once.
    if (_isClicking) _cursorMode = CursorGrab;
    ChangeToCursorMode(CursorGrab);
}

void CursorManager::OnObjectHoverEnd() {
    SetCursorInteractable(false, false);
    SetIsInteractableObject(false);
}

void CursorManager::BackgroundPainterEnd() {
    // Must come first, since ChangeToCursorMode returns at once while the lock is set.
    _lockCursorInMode = false;
    Display::ResetPointerImage();
    ChangeToCursorMode(CursorDefault);
}

}  // namespace velmora
