/*
 * Turns input events into calls on the selector, mover, clipboard, painter and serializer. OnStart
 * makes the subscriptions; from then on the handlers do the work, and OnFrame keeps the hover
 * lookup and the selection rectangle current. Pointer gestures are routed by the click mode,
 * either to the background painter or to selecting and moving objects. A drag runs from hold start
 * through repeated holds to hold stop, and these share the two drag corners and
 * _disableAreaSelection. Whether the rectangle is showing tells the later steps if the drag is an
 * area selection or a move.
 */
#include "input/ArchitectInputController.h"

#include "core/audio/SoundManager.h"
#include "core/util/Log.h"
#include "editor/tools/clipboard/ArchitectClipBoard.h"
#include "editor/tools/grid/ArchitectGrid.h"
#include "editor/tools/grid/GridRenderer.h"
#include "editor/tools/history/ActionTracker.h"
#include "editor/tools/selection/ArchitectMover.h"
#include "editor/tools/selection/ArchitectSelector.h"
#include "editor/tools/toolbar/MirrorButtons.h"
#include "engine/gui/layout/Rect.h"
#include "engine/input/Devices.h"
#include "input/InputManager.h"
#include "map/background/BackgroundPainter.h"
#include "map/files/CurrentMapData.h"
#include "map/files/MapSerializer.h"
#include "play/camera/CameraController.h"
#include "ui/UIAssistant.h"
#include "ui/windows/UIWindow.h"

namespace velmora {
namespace {

// It dereferences the instance without a test. OnEnable, OnDisable, OnStart and OnFrame therefore
// check for a manager first, and the event handlers are subscribed only after OnStart has passed
// that check.
InputManager& Input() {
    return *InputManager::Instance();
}

void LookUnder(Vec2 point) {
    ArchitectSelector::Instance().CheckOverlapObject(point);
}

}  // namespace

void ArchitectInputController::Describe(Fields<ArchitectInputController>& fields) {
    fields.Add("_selectionRectangle", &ArchitectInputController::_selectionRectangle)
        .Add("_saveWindowRef", &ArchitectInputController::_saveWindowRef)
        .Add("_loadWindowRef", &ArchitectInputController::_loadWindowRef)
        .Add("_containFullBoundsForSelection", &ArchitectInputController::_containFullBoundsForSelection)
        .Add("_multiSelectEnded", &ArchitectInputController::_multiSelectEnded);
}

// Contained is the resting mode, to which the multi select and deselect gestures return when they
// stop. It is set here because the header only forward declares the enum, so its values cannot be
// named there.
ArchitectInputController::ArchitectInputController() : _selectionMode(ESelectionMode::Contained) {}

void ArchitectInputController::OnEnable() {
    if (!InputManager::Instance()) return;
    Input().SetInputMode(EInputMode::Architect);
    // The menu left it on, and Escape would then both open the pause window and close it.
    Input().DisableUiInput();
}

void ArchitectInputController::OnDisable() {
    if (!InputManager::Instance()) return;
    // Ending the mode ends a drag in progress, which must not reach a scene that is being taken down.
    if (IsDestroyed()) Input().OnArchitectHoldDragStopped.Unsubscribe(this);
    // A component that is disabled but not destroyed keeps its subscription, so a drag that ends
    // here still reaches OnPointerHoldStop, which finishes the move or the selection and hides the
    // rectangle.
    Input().SetInputMode(EInputMode::Invalid);
}

void ArchitectInputController::OnStart() {
    if (!InputManager::Instance()) return Log::PostLog(ESeverity::Error, "No input manager found");
    ListenToShortcuts();
    ListenToPointer();
    UIWindow::OnFirstWindowOpened.Subscribe(this, &ArchitectInputController::OnWindowOpened);
    UIWindow::OnFinalWindowClosed.Subscribe(this, &ArchitectInputController::OnWindowClosed);
}

// None of these handlers asks for the click mode or tests HitUI, so a shortcut acts the same while
// painting as while selecting, wherever the pointer is.
void ArchitectInputController::ListenToShortcuts() {
    InputManager& input = Input();
    input.OnUndoPressed.Subscribe(this, [] { ActionTracker::Undo(); });
    input.OnRedoPressed.Subscribe(this, [] { ActionTracker::Redo(); });
    input.OnCopyPressed.Subscribe(this, [] { ArchitectClipBoard::Copy(true); });
    input.OnCutPressed.Subscribe(this, [] { ArchitectClipBoard::Cut(); });
    input.OnPastePressed.Subscribe(this, [] { ArchitectClipBoard::Paste(true, true); });
    input.OnMirrorPressed.Subscribe(this, [] { MirrorButton::MirrorSelection(); });
    input.OnToggleGridSnap.Subscribe(this, [] { ArchitectGrid::ToggleSnapping(); });
    input.OnToggleGridVisual.Subscribe(this, [] { GridRenderer::Toggle(); });
    input.OnDeletePressed.Subscribe(this, [] { ArchitectClipBoard::Delete(true); });
    input.OnSavePressed.Subscribe(this, &ArchitectInputController::OnSave);
    input.OnLoadPressed.Subscribe(this, &ArchitectInputController::OnLoad);
}

void ArchitectInputController::ListenToPointer() {
    InputManager& input = Input();
    // Actions come before the frame's hover test, and the pointer may have moved since the last one.
    input.OnPointerAimed.Subscribe(this, &LookUnder);
    input.OnMiddleMousePressed.Subscribe(this, &ArchitectInputController::OnMiddleMouse);
    input.OnPointerClickArchitect.Event().Subscribe(this, &ArchitectInputController::OnPointerClick);
    input.OnMultiSelectPointerClick.Subscribe(this, &ArchitectInputController::OnMultiSelectPointerClick);
    input.OnDeselectPointerClick.Subscribe(this, &ArchitectInputController::OnDeselectPointerClick);

    // The lambda outlives this call, so it copies the mode and the message. The message is only a
    // view, which stays valid because the callers below pass string literals; a temporary string
    // would dangle.
    const auto switchOn = [this](Event<>& event, ESelectionMode mode, std::string_view message) {
        event.Subscribe(this, [this, mode, message] { SetSelectionMode(mode, message); });
    };
    // The events come in start and stop pairs. Adding or Removing holds between the two, and a
    // drag made in that time passes that mode on to the area selection.
    switchOn(input.OnMultiSelectPointerClickStart, ESelectionMode::Adding, "Starting multiselect!");
    switchOn(input.OnMultiSelectPointerClickStopped, ESelectionMode::Contained, "Stopping multiselect!");
    switchOn(input.OnDeselectPointerClickStart, ESelectionMode::Removing, "Starting deselect!");
    switchOn(input.OnDeselectPointerClickStopped, ESelectionMode::Contained, "Stopping multiselect!");

    // A press that stays over the interface has no drag stop to clear this.
    input.OnArchitectPressStarted.Subscribe(this, [this] { _disableAreaSelection = false; });
    input.OnArchitectHoldDragStarted.Subscribe(this, &ArchitectInputController::OnPointerHoldStart);
    input.OnArchitectHoldDrag.Subscribe(this, &ArchitectInputController::OnPointerHold);
    input.OnArchitectHoldDragStopped.Subscribe(this, &ArchitectInputController::OnPointerHoldStop);

    // Both handlers answer the same click. The first acts only while MoveOnUpdate holds and
    // deletes what is being placed; the second starts a routine that ends a move and leaves the
    // selection alone.
    input.OnUIClicked.Subscribe(this, &ArchitectInputController::UndoAssetPickerSelection);
    input.OnUIClicked.Subscribe(this, &ArchitectInputController::DeselectOnUIClicked);
    input.OnSecondaryPointerClick.AddToOverride(this, &ArchitectInputController::UndoAssetPickerSelection);
}

void ArchitectInputController::OnFrame() {
    const auto camera = CameraController::MainCamera();
    // This test also covers UpdateSelectionRect below, which uses the main camera directly.
    if (!camera || !InputManager::Instance()) return;
    LookUnder(camera->ScreenToWorld(Input().PointerPosition()));
    // The rectangle is redrawn every frame and not just on drag events, so it keeps up with a
    // moving camera as well as with the mouse.
    if (IsRectangleShown()) UpdateSelectionRect();
}

// The input mode is read but not set here. OnWindowClosed relies on that: it reads the mode again
// to decide which input to switch back on. In a mode other than Architect or Gameplay, only the UI
// input changes.
void ArchitectInputController::OnWindowOpened() {
    if (Input().CurrentInputMode() == EInputMode::Architect) Input().DisableArchitectInput();
    if (Input().CurrentInputMode() == EInputMode::Gameplay) Input().DisableGameplayInput();
    Input().EnableUiInput();
}

void ArchitectInputController::OnWindowClosed() {
    if (Input().CurrentInputMode() == EInputMode::Architect) Input().EnableArchitectInput();
    if (Input().CurrentInputMode() == EInputMode::Gameplay) Input().EnableGameplayInput();
    Input().DisableUiInput();
}

void ArchitectInputController::OnSave() {
    // A map without a name goes to the save window, where there is one. A named map, or a missing
    // window reference, is serialized straight away.
    if (CurrentMapData::MapName().empty() && _saveWindowRef) return UIWindow::Open(_saveWindowRef);
    MapSerializer::Instance()->SerializeMap(false, false);
}

void ArchitectInputController::OnLoad() {
    // The default path is used only when no load window is assigned.
    if (_loadWindowRef) return UIWindow::Open(_loadWindowRef);
    MapSerializer::Instance()->DeserializeMap(MapSerializer::GetDefaultPath(), false);
}

// Painting gives a silent false, while Invalid also logs a warning that contains the gesture's
// name. Callers can thus return on false without telling the two apart.
bool ArchitectInputController::IsSelecting(std::string_view gesture) const {
    if (_clickMode == EArchitectClickMode::Invalid)
        Log::PostLog(ESeverity::Warning, "Attempted to {0} with an undefined architect click mode!", gesture);
    return _clickMode == EArchitectClickMode::Selection;
}

void ArchitectInputController::PaintIfPainting(bool beginsStroke, bool endsStroke) const {
    if (_clickMode == EArchitectClickMode::Painting)
        BackgroundPainter::Instance()->ConfirmPreview(beginsStroke, endsStroke);
}

bool ArchitectInputController::RouteClick(std::string_view gesture) {
    if (Input().HitUI()) return false;
    // A click is a whole stroke in itself, so it both begins and ends one. A drag instead sends
    // (true, false) on each hold and (false, true) on release.
    PaintIfPainting(true, true);
    return IsSelecting(gesture);
}

void ArchitectInputController::OnPointerClick(Vec2 position) {
    // A plain click on the interface also puts the painter away, which the multi select and
    // deselect clicks do not do. RouteClick then tests HitUI again and returns false, so nothing
    // gets selected.
    if (Input().HitUI()) BackgroundPainter::Instance()->Deactivate();
    if (RouteClick("pointer click")) ArchitectSelector::SelectObjectAt(position, true, true);
}

void ArchitectInputController::OnMultiSelectPointerClick(Vec2 position) {
    if (RouteClick("multi select pointer click")) ArchitectSelector::SelectObjectAt(position, false, true);
}

void ArchitectInputController::OnDeselectPointerClick() {
    if (RouteClick("deselect pointer click")) ArchitectSelector::DeselectObjectOnMouse();
}

void ArchitectInputController::SetSelectionMode(ESelectionMode mode, std::string_view message) {
    Log::PostLog(ESeverity::Info, "{0}", message);
    _selectionMode = mode;
}

void ArchitectInputController::OnMiddleMouse(Vec2 position) {
    // HitUI is tested first, so a click over the interface never reaches the warning in
    // IsSelecting.
    if (Input().HitUI() || !IsSelecting("middle mouse") || UIWindow::IsAnyOpen()) return;
    // Opening a container takes precedence. If none opens, the object is selected only when the
    // selection is empty, so a middle click does not replace a selection the user has built up.
    if (!ArchitectSelector::OpenContainerAt(position) && ArchitectSelector::AllSelectedObjects().empty())
        ArchitectSelector::SelectObjectAt(position, true, true);
}

void ArchitectInputController::OnPointerHoldStart(Vec2 position) {
    if (Input().HitUI()) {
        // The flag outlasts this call: later holds of the same drag neither start a move nor
        // extend an area, even once the pointer has left the interface.
        _disableAreaSelection = true;
        UndoAssetPickerSelection();
        return ArchitectMover::StopMoving(true);
    }
    if (_disableAreaSelection || !IsSelecting("pointer hold start")) return;

    // Both corners start at the same point, so the first area step has the start as its previous
    // end and not a leftover from an earlier drag.
    _startSelectionPos = _prevEndSelectionPos = position;
    if (!ArchitectSelector::IsAnyObjectAtMouse()) return BeginAreaSelection();
    // The object is selected before the move starts, so that one drag can pick it up and carry it.
    // The move begins only if a selected object really is at that position afterwards.
    ArchitectSelector::SelectObjectAt(position, true, false);
    if (ArchitectSelector::IsASelectedObjectAtPositon(position)) ArchitectMover::StartMoving(false, true);
}

void ArchitectInputController::BeginAreaSelection() {
    // An untracked move blocks the area. A tracked one passes, but while it stays active
    // UpdateSelectionRect hides the rectangle again, and the drag continues as a move.
    if (!_selectionRectangle || (ArchitectMover::MoveActive() && !ArchitectMover::IsTracked())) return;
    // Adding and Removing work on the existing selection, so only Contained starts from an empty
    // one.
    if (_selectionMode == ESelectionMode::Contained) ArchitectSelector::DeselectAllObjects();
    _selectionRectangle->Object().SetActive(true);
    // It is placed at once, since the rectangle still has the size and position of the previous
    // drag.
    UpdateSelectionRect();
}

void ArchitectInputController::OnPointerHold(Vec2 position) {
    if (Input().DragStartedOnUI()) {
        _disableAreaSelection = true;
        return ArchitectMover::StopMoving(true);
    }
    PaintIfPainting(true, false);
    if (!IsSelecting("pointer hold")) return;

    // No rectangle means that the drag is a move. It is started here if hold start did not do so,
    // and MoveActive is asked again because the flag or the mover may have kept it from starting.
    if (!IsRectangleShown()) {
        if (!ArchitectMover::MoveActive() && !_disableAreaSelection) ArchitectMover::StartMoving(false, true);
        if (ArchitectMover::MoveActive()) ArchitectMover::UpdateMove(position);
    } else if (!Input().HitUI() && !_disableAreaSelection) {
        // It stays set until OnPointerHoldStop completes the area, so code that changes how a drag
        // ends must still clear it.
        ArchitectSelector::StartedDrag = true;
        SelectAreaUpTo(position);
    }
}

void ArchitectInputController::OnPointerHoldStop(Vec2 position) {
    PaintIfPainting(false, true);
    if (!IsSelecting("pointer hold stop")) return;

    // A move takes precedence over an area. With neither a move nor the flag, the area gets one
    // last step to the release position.
    if (ArchitectMover::MoveActive()) {
        ArchitectMover::StopMoving(true);
    } else if (!_disableAreaSelection) {
        ArchitectSelector::StartedDrag = false;
        SoundManager::PlayUIEffect(_multiSelectEnded);
        SelectAreaUpTo(position);
    }
    // Move and area drags both end here. A painting drag has returned above, so for it the flag is
    // cleared by the next press.
    HideRectangle();
    _disableAreaSelection = false;
}

// The exchange hands over the previous end while storing the new one. For a drag from (0,0) by way
// of (2,1) to (4,3), the first call passes (2,1) with previous end (0,0), and the second passes
// (4,3) with previous end (2,1). The start stays (0,0) in both.
void ArchitectInputController::SelectAreaUpTo(Vec2 position) {
    ArchitectSelector::SelectObjectsInArea(_startSelectionPos, position, std::exchange(_prevEndSelectionPos, position),
                                           _selectionMode, _containFullBoundsForSelection);
}

bool ArchitectInputController::IsRectangleShown() const {
    return _selectionRectangle && _selectionRectangle->Object().IsActiveSelf();
}

void ArchitectInputController::HideRectangle() {
    if (_selectionRectangle) _selectionRectangle->Object().SetActive(false);
}

// The rectangle must exist. OnFrame ensures this through IsRectangleShown, and BeginAreaSelection
// through its own guard.
void ArchitectInputController::UpdateSelectionRect() {
    if (ArchitectMover::MoveActive()) return HideRectangle();
    // The first corner is projected afresh, so that it stays on the map while the camera moves.
    const Vec2 start = CameraController::MainCamera()->WorldToScreen(_startSelectionPos);
    // Both corners are in screen pixels, while the rectangle is laid out in canvas units, hence
    // the division by the scale. From (100,100) to (500,300) at scale 2, the size is (200,100) and
    // the centre (150,100).
    const Box area = Box::Between(start, Devices::Mouse().Position());
    const float scale = UIAssistant::Canvas()->ScaleFactor();
    _selectionRectangle->SetSizeOffset(area.Size() / scale);
    _selectionRectangle->SetAnchoredPosition(area.Centre() / scale);
}

void ArchitectInputController::UndoAssetPickerSelection() {
    // Without this test, a click on the interface would delete an ordinary selection.
    if (!ArchitectMover::MoveOnUpdate()) return;
    ArchitectClipBoard::Delete(false);
    ActionTracker::WithdrawPlacement();
}

void ArchitectInputController::DeselectOnUIClicked() {
    // The handle keeps repeated clicks from stacking routines: while it is set, a further click
    // starts nothing.
    if (!_deselectRoutine) _deselectRoutine = StartRoutine(DeselectAllObjectsOnUIClicked());
}

// It only ends a move: the selection has to outlast a click on the toolbar.
Routine ArchitectInputController::DeselectAllObjectsOnUIClicked() {
    // The condition captures nothing and looks up the manager each time it is evaluated, so it
    // holds no pointer across the wait.
    co_await Until([] { return Input().HitUI(); });
    ArchitectMover::StopMoving(true);
}

}  // namespace velmora
