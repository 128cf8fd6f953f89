/*
 * Enters an entity in the draw order once its visuals have loaded, then turns moves, pivot changes
 * and sorting layer changes into reports to `Layering`. `RegisterOrderer` subscribes the handlers
 * before it sets `_isRegistered`, and handlers and setters do no reporting until that flag is set.
 * `_previousYLocation` is the height last reported, which gives the next report its direction; the
 * kept height is a separate cache that sorting reads.
 */
#include "map/rendering/AutoOrderInLayer.h"

#include <utility>

#include "core/util/Log.h"
#include "core/util/RoutineAssistant.h"
#include "map/movement/MovableSub.h"
#include "map/movement/TargetingSlots.h"
#include "map/rendering/Layering.h"
#include "map/shifts/Shift.h"

namespace velmora {

void AutoOrderInLayer::OnStart() {
    RoutineAssistant::AssistRoutine(RegisterOrderer());
}

void AutoOrderInLayer::OnDestroy() {
    // Clearing the flag in the same step keeps a handler that runs later from reporting an entry
    // that has been taken out.
    if (std::exchange(_isRegistered, false) && Layering::HasInstance()) Layering::DeregisterAutoOrderer(this);
}

Routine AutoOrderInLayer::RegisterOrderer() {
    if (!GetComponent<IRendererTouchpoint>()) co_await NextFrame();
    _linkedRenderer = GetComponent<IRendererTouchpoint>();
    if (!_linkedRenderer) {
        Log::PostLog(ESeverity::Warning,
                     "AutoOrderInLayer.Start :: Could not find renderer touchpoint, self destructing!");
        DestroyComponent();
        co_return;
    }
    while (!_linkedRenderer->IsDoneLoading()) co_await NextFrame();
    // Loading can take many frames, and registering after `OnDestroy` has run would leave an entry
    // that nothing takes out.
    if (IsDestroyed()) co_return;

    _linkedRenderer->OnSortingLayerChanged.Subscribe(this, &AutoOrderInLayer::OnSortingLayerChanged);
    _targetingSlots = RequireComponent<velmora::TargetingSlots>();
    _placedObject = &Object();
    _targetingSlots->OnPivotChange.Subscribe(this, &AutoOrderInLayer::OnTargetedPivotMoved);
    auto* movable = RequireComponent<MovableSub>();
    movable->OnMove.Subscribe(this, &AutoOrderInLayer::OnObjectMoved);
    movable->OnMovedViaShift.Subscribe(this, &AutoOrderInLayer::OnObjectMoved);

    // Both are set before `Layering` learns of the entry, so the first change is compared with
    // real values, not with -1 and the largest float.
    _previousLayer = _linkedRenderer->GetSortingLayerID();
    _previousYLocation = Height();
    _isRegistered = true;
    Layering::RegisterAutoOrderer(this);
}

void AutoOrderInLayer::SetSortingGroupID(int newID) {
    if (!_isRegistered || newID == _sortingGroupID) return;
    // `Layering` is handed the old group and finds the new one already in `_sortingGroupID`.
    Layering::ShiftGroup(this, std::exchange(_sortingGroupID, newID));
}

void AutoOrderInLayer::SetDirty() {
    if (_isRegistered && Layering::HasInstance()) ReportHeight(Height());
}

void AutoOrderInLayer::OnSortingLayerChanged(int layerId) {
    if (!_isRegistered || layerId == _previousLayer) return;
    Layering::ShiftLayer(this, std::exchange(_previousLayer, layerId));
    NoteMovement();
}

void AutoOrderInLayer::OnTargetedPivotMoved() {
    OnObjectMoved(Position());
}

void AutoOrderInLayer::OnObjectMoved(Vec2 newPosition) {
    const float height = _targetingSlots->GetPivotWorldLocation(newPosition).y;
    if (!_isRegistered) return;
    // The object has just been placed and its slots read, so the height that sorting compares costs little now.
    KeepHeight(Shift::Mode(), velmora::TargetingSlots::PivotEditCount());
    // A sideways move ends here, with the kept height renewed but nothing to sort.
    if (height == _previousYLocation) return;
    ReportHeight(height);
    NoteMovement();
}

void AutoOrderInLayer::ReportHeight(float height) {
    // From 3 to 2.5 is `Down`. An unchanged height, which only `SetDirty` reports, counts as `Up`.
    Layering::SetDirty(this, height < _previousYLocation ? EDirection::Down : EDirection::Up);
    _previousYLocation = height;
}

void AutoOrderInLayer::NoteMovement() {
    // After a move in frame 10 the entry can count as settled from frame 12 on.
    _unsettledUntilFrame = Time::Frame() + 1;
}

void AutoOrderInLayer::FetchSlots() const {
    if (const auto* slots = _targetingSlots.Get()) FetchLinesOf(*slots);
}

float AutoOrderInLayer::Height() const {
    return _targetingSlots->GetPivotWorldLocation().y;
}

void AutoOrderInLayer::KeepHeight(EShiftMode shown, std::uint64_t pivotEdits) const {
    // `Height`, by way of the object at hand rather than the one that the slots name, which is the same.
    _keptHeight = _targetingSlots->GetPivotWorldLocation(_placedObject->Position()).y;
    // These stamps must be stored together with the height, since `IsHeightKept` trusts it only
    // while all of them match.
    _keptHeightShift = shown;
    _keptHeightEdits = pivotEdits;
    _keptHeightPlacement = _placedObject->PlacementCount();
    _isHeightKept = true;
}

}  // namespace velmora
