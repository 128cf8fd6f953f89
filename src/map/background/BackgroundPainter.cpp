/*
 * Paints the ground of a map, where each cell of a layer holds a colour for each shift mode and
 * the background holds one such value for itself. While the painter is active, each frame shows
 * the brush on the cells under the pointer; ConfirmPreview then stores the colours and collects
 * the old ones in a PaintAction, which EndStroke hands to ActionTracker. A layer index below zero
 * stands for the background. Preview and stroke belong to the visited layer, so both must be
 * finished before that index changes.
 */
#include "map/background/BackgroundPainter.h"

#include "core/assets/AssetLoadUtility.h"
#include "core/flow/PlaymodeChanger.h"
#include "core/util/Log.h"
#include "core/util/SceneObjectExtension.h"
#include "editor/tools/history/ActionTracker.h"
#include "editor/tools/history/PaintAction.h"
#include "input/ArchitectInputController.h"
#include "input/InputManager.h"
#include "map/files/MapSerializer.h"
#include "play/camera/CameraController.h"

namespace velmora {

void BackgroundPainter::Describe(Fields<BackgroundPainter>& fields) {
    fields.Inherit<PaintedBackground>()
        .Add("_predefinedColourGroupAddressableKey", &BackgroundPainter::_predefinedColourGroupAddressableKey)
        .Add("_paintWindowParent", &BackgroundPainter::_paintWindowParent)
        .Add("_paintingWindow", &BackgroundPainter::_paintingWindow)
        .Add("_inputController", &BackgroundPainter::_inputController)
        .Operation("OpenBackgroundPainter", &BackgroundPainter::OpenBackgroundPainter)
        .Operation("CloseBackgroundPainter", &BackgroundPainter::CloseBackgroundPainter);
}

BackgroundPainter::BackgroundPainter() = default;
BackgroundPainter::~BackgroundPainter() = default;

void BackgroundPainter::OnCreate() {
    // The newest painter wins, and the whole object of the one before it is destroyed.
    if (_instance) _instance->Object().Destroy();
    _instance = this;
    PaintedBackground::OnCreate();
    Shift::Instance().OnShift.Subscribe(this, &BackgroundPainter::Shifted);
    Shift::Instance().OnShiftModeAdded.Subscribe(this, &BackgroundPainter::CollapseShifts);
    Shift::Instance().OnRemoveShift.Subscribe(this, &BackgroundPainter::CollapseShifts);
    // A shortcut can start test play without a click on the interface.
    PlaymodeChanger::OnChangePlaymode.Subscribe(this, &BackgroundPainter::Deactivate);
    StartRoutine(LoadPalette());
}

void BackgroundPainter::OnStart() {
    const Ref<InputManager> input = InputManager::Instance();
    if (!input) return;
    input->OnUIClicked.Subscribe(this, &BackgroundPainter::Deactivate);
    // Painting still starts without a controller, but Activate and Deactivate then leave the click
    // mode as it is.
    if (!_inputController && input->CurrentInputMode() == EInputMode::Architect)
        Log::PostLog(ESeverity::Warning, "Starting background painter with no linked input controller!");
}

void BackgroundPainter::OnFrame() {
    if (_activated) RegeneratePreviewedTile();
}

void BackgroundPainter::OnDestroy() {
    OnCloseBackgroundPainter.Raise();
}

// Until this has finished the palette counts as empty: EntryAt gives null and BrushColour gives
// CLEAR.
Routine BackgroundPainter::LoadPalette() {
    _groupedColours = co_await AssetLoadUtility::LoadAssetGameDependent<GroupedPredefinedColours>(
        _predefinedColourGroupAddressableKey);
}

void BackgroundPainter::OpenBackgroundPainter() {
    StartRoutine(OpenWindow());
}

Routine BackgroundPainter::OpenWindow() {
    const Ref<SceneObject> window = co_await Spawn(_paintingWindow, _paintWindowParent);
    if (!window) co_return;
    SceneObjectExtension::Enable(window);
    // Raised once the window exists, so that it can show the colour that was selected before it
    // opened.
    OnSelectedColourChanged.Raise(_currentlySelectedColour);
}

bool BackgroundPainter::IsBackgroundPainterOpen() const {
    return _paintWindowParent && _paintWindowParent->ChildCount() > 0;
}

void BackgroundPainter::CloseBackgroundPainter() {
    if (_paintWindowParent) std::ranges::for_each(_paintWindowParent->Children(), SceneObjectExtension::Destroy);
    OnCloseBackgroundPainter.Raise();
}

void BackgroundPainter::OnCloseButtonPressed() {
    if (_instance) _instance->OnCloseBackgroundPainter.Raise();
}

void BackgroundPainter::Activate() {
    // Activating twice does nothing, so listeners hear one start for each end.
    if (_activated || !HasLayer(_currentlyVisitedTilemap)) return;
    _activated = true;
    OnBackgroundPainterStart.Raise();
    if (_inputController) _inputController->SetClickMode(EArchitectClickMode::Painting);
    StartPreview();
}

void BackgroundPainter::Deactivate() {
    if (!_activated) return;
    _activated = false;
    OnBackgroundPainterEnd.Raise();
    if (_inputController) _inputController->SetClickMode(EArchitectClickMode::Selection);
    StopPreview();
    // The end of a drag no longer reaches the painter.
    EndStroke();
}

void BackgroundPainter::SetCurrentlyVisitedTilemap(int index) {
    // Has to run under the old index, since RegenerateTile would otherwise restore these cells on
    // the wrong layer.
    StopPreview();
    // The open action was made for the old layer and must not collect cells of the new one.
    EndStroke();
    _currentlyVisitedTilemap = index;
    // Going from one layer to another leaves the painter active. The preview was emptied above, so
    // the next frame builds it afresh on the new layer.
    HasLayer(index) ? Activate() : Deactivate();
    OnVisitedTilemapChanged.Raise(index);
}

const std::vector<AssetRef<PredefinedColour>>& BackgroundPainter::GetPredefinedColours() const {
    static const std::vector<AssetRef<PredefinedColour>> NONE;
    return _groupedColours ? _groupedColours->Colours : NONE;
}

AssetRef<PredefinedColour> BackgroundPainter::EntryAt(int index) const {
    const auto& palette = GetPredefinedColours();
    // An index outside the palette gives null, which callers rely on for the eraser and for
    // wrapping round.
    return index >= 0 && index < std::ssize(palette) ? palette[index] : nullptr;
}

int BackgroundPainter::IndexOf(const Colour& colour) const {
    const auto& palette = GetPredefinedColours();
    const auto found = std::ranges::find_if(palette, [&](const auto& entry) { return entry->IsColour(colour); });
    // Gives -1 for a colour that the palette does not hold, and the first match if several entries
    // share a colour.
    return found == palette.end() ? -1 : static_cast<int>(found - palette.begin());
}

Colour BackgroundPainter::BrushColour() const {
    const AssetRef<PredefinedColour> entry = EntryAt(_currentlySelectedColour);
    return entry ? entry->Value() : Colour::CLEAR;
}

void BackgroundPainter::SetCurrentlySelectedColour(const AssetRef<PredefinedColour>& colour) {
    const int index = colour ? IndexOf(colour->Value()) : ERASER;
    // The background must have some colour, so the eraser is refused there and the selection stays
    // as it was.
    if (index == ERASER && _currentlyVisitedTilemap < 0) {
        Log::PostLog(ESeverity::Warning, "Attempted to set to eraser colour when the background layer was selected!");
        return;
    }
    SetCurrentlySelectedColour(index);
}

// On a layer this changes just the brush. With the background visited, a palette colour is applied
// at once, without ConfirmPreview and without a PaintAction.
void BackgroundPainter::SetCurrentlySelectedColour(int index) {
    _currentlySelectedColour = index;
    // Merely showing the colour that is there must not spread it to the other shift.
    if (_currentlyVisitedTilemap < 0 && EntryAt(index) && EntryAt(index) != GetCurrentBackgroundColour()) {
        _shiftedBackgroudColour.ChangeCurrentValue(BrushColour());
        ShowBackgroundColour();
    }
    // Recolours the cells already under the pointer, because RegeneratePreviewedTile skips them as
    // long as the pointer stays on the same ones.
    CreateCurrentPreview();
    OnSelectedColourChanged.Raise(index);
}

void BackgroundPainter::CycleColour() {
    // In a palette of five, 3 goes to 4, and 4 goes back to 0 because there is no entry 5.
    _currentlySelectedColour = EntryAt(_currentlySelectedColour + 1) ? _currentlySelectedColour + 1 : 0;
    CreateCurrentPreview();
}

AssetRef<PredefinedColour> BackgroundPainter::GetCurrentSelectedColour() const {
    // A negative selection falls back to the first colour; the result is null while the palette is
    // empty.
    return EntryAt(std::max(_currentlySelectedColour, 0));
}

AssetRef<PredefinedColour> BackgroundPainter::GetCurrentBackgroundColour() const {
    return EntryAt(IndexOf(_shiftedBackgroudColour.Current()));
}

int BackgroundPainter::GetColourIndexAt(Vec2 location) const {
    const Vec2i cell = _tilemapGrid->WorldToCell(location);
    // Searches from the highest layer down, for three layers 2, 1, 0, and takes the first colour
    // that is not clear. The background answers if no layer does.
    for (int layer = LayerCount() - 1; layer >= 0; --layer) {
        if (const Colour colour = ColourAt(layer, cell); colour != Colour::CLEAR) return IndexOf(colour);
    }
    return IndexOf(_shiftedBackgroudColour.Current());
}

void BackgroundPainter::RegeneratePreviewedTile() {
    const Ref<Camera> camera = CameraController::MainCamera();
    if (!camera || !HasLayer(_currentlyVisitedTilemap)) return;
    const Vec2 pointer = camera->ScreenToWorld(InputManager::Instance()->PointerPosition());

    // Steps of whole cells from the brush's lowest one, so that rounding can neither skip a cell nor repeat one.
    const float toLowest = _tilemapGrid->CellSize().y * static_cast<float>(_currentBrushSize - 1) / 2;
    // For a brush of 3 and cells 1 high, toLowest is 1: a pointer at y 4.5 is looked up at 3.5,
    // and that cell starts a block of 3 by 3. A brush of 1 has no offset.
    const Vec2i lowest = _tilemapGrid->WorldToCell(pointer - Vec2(0, toLowest));
    _brushCells.clear();
    for (int x = 0; x < _currentBrushSize; ++x) {
        for (int y = 0; y < _currentBrushSize; ++y) _brushCells.push_back(lowest + Vec2i(x, y));
    }
    // Spares a redraw while the pointer stays within the same cells. After ConfirmPreview the list
    // is empty, so the preview comes back on the next frame.
    if (_brushCells == _previewedTiles) return;

    StopPreview();
    _previewedTiles = _brushCells;
    CreateCurrentPreview();
}

void BackgroundPainter::CreateCurrentPreview() const {
    for (const Vec2i& cell : _previewedTiles) ShowTile(_currentlyVisitedTilemap, cell, BrushColour());
}

void BackgroundPainter::StopPreview() {
    // Draws the stored colours again, which takes the brush off cells that were not confirmed.
    for (const Vec2i& cell : _previewedTiles) RegenerateTile(_currentlyVisitedTilemap, cell);
    _previewedTiles.clear();
}

// A tap passes true for both flags. A drag can open the action on its first call, pass false twice
// along the way and end it on the last, so that the whole stroke becomes one entry in the history.
void BackgroundPainter::ConfirmPreview(bool initiateNewAction, bool endCurrentAction) {
    // A finger has not hovered where it taps.
    if (_activated) RegeneratePreviewedTile();
    const Colour colour = BrushColour();
    if (initiateNewAction && !_currentPaintAction)
        _currentPaintAction = std::make_unique<PaintAction>(_currentlyVisitedTilemap, Shift::Mode(), colour);

    for (const Vec2i& cell : _previewedTiles) {
        // The old colour must be read before OverrideTile replaces it, or the action would record
        // the new one.
        if (_currentPaintAction) _currentPaintAction->AddTile(cell, ColourAt(_currentlyVisitedTilemap, cell));
        OverrideTile(_currentlyVisitedTilemap, cell, colour, Shift::Mode());
    }
    // Emptied without StopPreview, as OverrideTile has already redrawn the cells it changed.
    _previewedTiles.clear();
    if (endCurrentAction) EndStroke();
}

void BackgroundPainter::EndStroke() {
    // Moving the action out leaves the member null, so a second call does nothing. A stroke that
    // changed nothing is dropped here.
    std::unique_ptr<PaintAction> stroke = std::move(_currentPaintAction);
    if (stroke && stroke->HasAnyChanges()) ActionTracker::RegisterAction(std::move(stroke));
}

void BackgroundPainter::OverrideTile(int tilemapIndex, Vec2i tile, Colour colour, EShiftMode mode) {
    // Clearing goes its own way, because the lookup below would create an entry for a cell that
    // has none.
    if (colour == Colour::CLEAR) return ClearTile(tilemapIndex, tile, mode);
    _shiftedTileValues.at(tilemapIndex)[tile].ChangeValueForMode(mode, colour);
    RegenerateTile(tilemapIndex, tile);
}

void BackgroundPainter::ClearTile(int tilemapIndex, Vec2i tile, EShiftMode mode) {
    Cells& cells = _shiftedTileValues.at(tilemapIndex);
    ShiftableValue<Colour>* colours = cells.Find(tile);
    if (!colours) return;
    colours->ChangeValueForMode(mode, Colour::CLEAR);
    // One value was just set to CLEAR, so if all are equal, the cell is clear in each mode and its
    // entry can go. A cell that is still green in another mode keeps its entry.
    if (colours->AllValuesEqual()) cells.Remove(tile);
    RegenerateTile(tilemapIndex, tile);
}

void BackgroundPainter::Shifted() {
    RegenerateAll();
    // RegenerateAll draws stored colours over the preview, so the brush has to be shown again.
    CreateCurrentPreview();
}

void BackgroundPainter::CollapseShifts() {
    // A map that is being read announces the shifts that its ground already has.
    if (MapSerializer::IsReading()) return;
    // The background and the cells of each layer are reverted together, before Shifted redraws
    // them and puts the preview back on top.
    _shiftedBackgroudColour.RevertAllToDefault(EShiftMode::Primary);
    for (Cells& cells : _shiftedTileValues) {
        for (auto& [cell, colours] : cells) colours.RevertAllToDefault(EShiftMode::Primary);
    }
    Shifted();
}

}  // namespace velmora
