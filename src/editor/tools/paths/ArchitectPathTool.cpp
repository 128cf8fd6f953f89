/*
 * Edits one character's path, held twice in the same order: as stored points in the owner's
 * PathSub and as markers in _pathPoints. Link must come first, since the rest reads the path
 * through the owner it sets. Physics steps then move one spare marker, either with the pointer
 * while points are added or along the hovered segment. Both states take clicks through an override
 * on the same InputManager event, so one ends before the other begins. With fewer than two points
 * left, the tool has ArchitectPaths destroy it.
 */
#include "editor/tools/paths/ArchitectPathTool.h"

#include "editor/panels/catalogue/AssetPickerEntry.h"
#include "editor/panels/catalogue/AssetPickerPresetEntry.h"
#include "editor/tools/clipboard/ArchitectClipBoard.h"
#include "editor/tools/grid/ArchitectGrid.h"
#include "editor/tools/paths/ArchitectPaths.h"
#include "editor/tools/paths/PathPointDrawer.h"
#include "editor/tools/selection/ArchitectMover.h"
#include "editor/tools/selection/ArchitectSelector.h"
#include "editor/tools/selection/EditorPointer.h"
#include "engine/render/LineRenderer.h"
#include "input/InputManager.h"
#include "map/movement/MovableSub.h"
#include "map/movement/PathSub.h"

namespace velmora {

void ArchitectPathTool::Describe(Fields<ArchitectPathTool>& fields) {
    using Self = ArchitectPathTool;
    fields.Add("_pointTemplate", &Self::_pointTemplate)
        .Add("_pathLineRenderer", &Self::_pathLineRenderer)
        .Add("_pathOutlineRenderer", &Self::_pathOutlineRenderer)
        .Add("_minDistanceFromEndPointsToShowHover", &Self::_minDistanceFromEndPointsToShowHover)
        .Add("_minDistanceFromLineToShowHover", &Self::_minDistanceFromLineToShowHover)
        .Add("_addPointIcon", &Self::_addPointIcon)
        .Add("_addPointColour", &Self::_addPointColour)
        .Add("_snapRange", &Self::_snapRange);
}

void ArchitectPathTool::Link(PathSub& owner) {
    _ownerPathSub = &owner;
    _ownerSelectable = owner.RequireComponent<Selectable>();
    LockOwnerSelectable(true);
    owner.OnArchitectMove.Subscribe(this, &ArchitectPathTool::MoveFirstPoint);
    ArchitectClipBoard::OnObjectDeleted.Subscribe(this, &ArchitectPathTool::DeletePathPoint);
    AssetPickerEntry::OnAssetSpawnedEvent.Subscribe(this, &ArchitectPathTool::DisablePathUI);
    AssetPickerPresetEntry::OnAssetsSpawnedEvent.Subscribe(this, &ArchitectPathTool::DisablePathUI);

    _mouseBoundPathPoint = InstantiateMarker();
    _mouseBoundPathPoint->SwapIcon(_addPointIcon, _addPointColour);
    _mouseBoundPathPoint->Object().SetActive(false);

    // A lone point makes no line, so it is dropped and AddPoint begins afresh; with three stored
    // points, markers 0 to 2 are made and the line is drawn.
    if (owner.GetPath().size() == 1) owner.RemovePoint(0);
    for (int id = 0; id < std::ssize(owner.GetPath()); ++id) CreatePathPoint(id);
    _pathPoints.empty() ? AddPoint() : UpdateLineRenderer();
}

void ArchitectPathTool::SetMode(EPathToolMode mode) {
    _mode = mode;
    // Ending the hover takes the insertion click away; the next physics step offers it again only
    // in Edit.
    SetHoveredSegment(NO_SEGMENT);
    for (const auto& marker : _pathPoints) marker->SetMode(mode);
}

void ArchitectPathTool::LockOwnerSelectable(bool locked) const {
    if (SelectableLock* lock = _ownerSelectable ? _ownerSelectable->Lock() : nullptr) lock->Active = locked;
}

void ArchitectPathTool::AddPoint() {
    if (_initialPointAdd) return;
    // Comes before the marker is shown and the override added, because ending a hover hides that
    // same marker and removes this object's override from that same event.
    SetHoveredSegment(NO_SEGMENT);
    _initialPointAdd = true;
    // This leaves the locked character, and puts away a point's panel, which would be in the way of the clicks.
    ArchitectSelector::DeselectAllObjects();
    _mouseBoundPathPoint->Object().SetActive(true);
    StretchRubberBand(PointerInWorld());

    InputManager& input = *InputManager::Instance();
    input.OnPointerClickArchitect.AddToOverride(this, &ArchitectPathTool::AddPointAtEnd);
    input.OnSecondaryPointerClick.AddToOverride(this, &ArchitectPathTool::StopMouseBasedAdding);
    input.OnArchitectClosePerformed.Subscribe(this, &ArchitectPathTool::StopMouseBasedAdding);
}

void ArchitectPathTool::StopMouseBasedAdding() {
    // Clearing the flag first lets a repeated call return at once, which matters because
    // destroying the tool below disables it and so leads back here through OnDisable.
    if (!std::exchange(_initialPointAdd, false)) return;
    if (const Ref<InputManager> input = InputManager::Instance()) {
        input->OnPointerClickArchitect.RemoveFromOverride(this);
        input->OnSecondaryPointerClick.RemoveFromOverride(this);
        input->OnArchitectClosePerformed.Unsubscribe(this);
    }
    if (IsDestroyed()) return;
    _mouseBoundPathPoint->Object().SetActive(false);
    _pathPoints.size() < 2 ? ArchitectPaths::DestroyPathTool(_ownerPathSub) : UpdateLineRenderer();
}

void ArchitectPathTool::UpdateLineRenderer() const {
    // The markers are ahead of the stored points while one is dragged.
    std::vector<Vec2> line;
    for (const auto& marker : _pathPoints) line.emplace_back(marker->Position());
    // Before the first click the line starts at the character: with it at (2, 3) and the pointer
    // at (5, 3), those two places are drawn.
    if (line.empty()) line.emplace_back(_ownerPathSub->Position());
    if (_initialPointAdd) line.push_back(_rubberBandEnd);
    for (LineRenderer* renderer : {_pathLineRenderer.Get(), _pathOutlineRenderer.Get()}) {
        renderer->SetPoints(line);
        renderer->SetClosed(_ownerPathSub->Looping);
    }
}

void ArchitectPathTool::OnEnable() {
    // Puts the first marker on the stored start each time the tool is shown. Before Link there are
    // no markers and no owner to ask, hence the check.
    if (!_pathPoints.empty()) MoveFirstPoint(PointAt(0));
}

void ArchitectPathTool::OnDisable() {
    LockOwnerSelectable(false);
    SetHoveredSegment(NO_SEGMENT);
    // If points were being added and there are fewer than two, this also destroys the tool.
    StopMouseBasedAdding();
}

void ArchitectPathTool::OnPhysicsStep() {
    if (!_mouseBoundPathPoint) return;
    const Vec2 pointer = PointerInWorld();
    if (_initialPointAdd) return StretchRubberBand(pointer);

    const bool offersInsertion = _mode == EPathToolMode::Edit && !ArchitectMover::MoveActive();
    SetHoveredSegment(offersInsertion ? FindHoveredSegment(pointer) : NO_SEGMENT);
    // The dereference holds because FindHoveredSegment returns a segment only if HoveredPlace gave
    // a place on it for this same pointer.
    if (_hoverLineId != NO_SEGMENT) _mouseBoundPathPoint->Object().SetPosition(*HoveredPlace(_hoverLineId, pointer));
}

Vec2 ArchitectPathTool::GetPosition(Vec2 pointer) {
    return ArchitectGrid::SnapIfEnabled(pointer);
}

Vec2 ArchitectPathTool::PointAt(int id) const {
    return _ownerPathSub->GetPath().at(id)->Position;
}

PathPointDrawer* ArchitectPathTool::InstantiateMarker() const {
    return _pointTemplate->Instantiate(&Object())->GetComponent<PathPointDrawer>();
}

void ArchitectPathTool::CreatePathPoint(int id) {
    PathPointDrawer* marker = InstantiateMarker();
    _pathPoints.emplace(_pathPoints.begin() + id, marker);
    marker->Initialize(id, *_ownerPathSub, *this);
    // While a marker is dragged, its moves redraw only the line; the stored point changes when the
    // drag ends and MovePoint runs.
    marker->OnMovePathPointEnded.Subscribe(this, &ArchitectPathTool::MovePoint);
    marker->RequireComponent<MovableSub>()->OnMove.Subscribe(this, &ArchitectPathTool::UpdateLineRenderer);
    RenumberPoints();
}

void ArchitectPathTool::RenumberPoints() const {
    for (int id = 0; id < std::ssize(_pathPoints); ++id) _pathPoints[id]->SetId(id);
}

void ArchitectPathTool::StretchRubberBand(Vec2 pointer) {
    _snappedForLoop = !_pathPoints.empty() && glm::distance(pointer, PointAt(0)) < _snapRange;
    // With a range of 0.5 and the first point at (0, 0), a pointer at (0.3, 0) snaps onto it.
    // Otherwise the line follows the raw pointer, while the marker shows the grid position.
    _rubberBandEnd = _snappedForLoop ? PointAt(0) : pointer;
    _mouseBoundPathPoint->Object().SetPosition(_snappedForLoop ? PointAt(0) : GetPosition(pointer));
    UpdateLineRenderer();
}

void ArchitectPathTool::AddPointAtEnd(Vec2 click) {
    // A finger gives no warning of where it will land.
    StretchRubberBand(click);
    if (_snappedForLoop) {
        _ownerPathSub->Looping = true;
        return StopMouseBasedAdding();
    }
    const auto append = [this](Vec2 position) {
        _ownerPathSub->AddPoint(position);
        CreatePathPoint(static_cast<int>(_pathPoints.size()));
    };
    // The first click makes two points: a character at (0, 0) and a click at (3, 0), with the grid
    // off, give a path between those two places.
    if (_pathPoints.empty()) append(_ownerPathSub->Position());
    append(GetPosition(click));
    UpdateLineRenderer();
}

std::optional<Vec2> ArchitectPathTool::HoveredPlace(int segment, Vec2 pointer) const {
    const Vec2 start = PointAt(segment);
    // The remainder lets a loop's last segment end at point 0: of three points, segment 2 runs to
    // (2 + 1) % 3 = 0.
    const Vec2 end = PointAt((segment + 1) % static_cast<int>(_pathPoints.size()));
    const float distanceToEnds = std::min(glm::distance(pointer, start), glm::distance(pointer, end));
    if (start == end || distanceToEnds <= _minDistanceFromEndPointsToShowHover) return std::nullopt;

    const Vec2 along = end - start;
    // Projects the pointer onto the segment. From (0, 0) to (4, 0) with the pointer at (1, 0.1),
    // the fraction is 4 / 16 = 0.25 and the nearest place (1, 0), which is 0.1 away and so within
    // the default 0.2. The equality test above keeps the divisor from being zero.
    const Vec2 nearest = start + along * Clamp01(glm::dot(pointer - start, along) / glm::dot(along, along));
    if (glm::distance(pointer, nearest) >= _minDistanceFromLineToShowHover) return std::nullopt;
    return nearest;
}

int ArchitectPathTool::FindHoveredSegment(Vec2 pointer) const {
    // Four points have three segments when open and four when looped.
    const int segmentCount = static_cast<int>(_pathPoints.size()) - (_ownerPathSub->Looping ? 0 : 1);
    const bool hoveredExists = _hoverLineId != NO_SEGMENT && _hoverLineId < segmentCount;
    // The current segment is kept for as long as it qualifies, so the marker does not jump between
    // segments that cross. After that the highest number wins.
    if (hoveredExists && HoveredPlace(_hoverLineId, pointer)) return _hoverLineId;
    for (int segment = segmentCount - 1; segment >= 0; --segment) {
        if (HoveredPlace(segment, pointer)) return segment;
    }
    return NO_SEGMENT;
}

void ArchitectPathTool::SetHoveredSegment(int segment) {
    // The number is stored on each call, but the override changes only when hovering begins or
    // ends, so passing from one segment to another leaves the handler in place.
    const bool wasHovering = std::exchange(_hoverLineId, segment) != NO_SEGMENT;
    const bool isHovering = segment != NO_SEGMENT;
    const Ref<InputManager> input = InputManager::Instance();
    if (isHovering == wasHovering || !input) return;

    _mouseBoundPathPoint->Object().SetActive(isHovering);
    if (isHovering) {
        input->OnPointerClickArchitect.AddToOverride(this, &ArchitectPathTool::AddPointAtId);
    } else {
        input->OnPointerClickArchitect.RemoveFromOverride(this);
    }
}

void ArchitectPathTool::AddPointAtId(Vec2 click) {
    // Read before the hover is cleared. On segment 1 the new point becomes point 2 and the later
    // ones move up; on the closing segment of a four-point loop it becomes point 4, at the end.
    const int id = _hoverLineId + 1;
    SetHoveredSegment(NO_SEGMENT);
    _ownerPathSub->AddPoint(id, GetPosition(click));
    CreatePathPoint(id);
    UpdateLineRenderer();
}

void ArchitectPathTool::MovePoint(int id, Vec2, Vec2 newPosition) {
    _ownerPathSub->MovePoint(id, newPosition);
    if (id == 0) _ownerPathSub->RequireComponent<MovableSub>()->SavedMove(newPosition);
    UpdateLineRenderer();
}

void ArchitectPathTool::MoveFirstPoint(Vec2 position) {
    if (!_pathPoints.empty()) _pathPoints.front()->RequireComponent<MovableSub>()->Move(position);
}

void ArchitectPathTool::DeletePathPoint(SceneObject* deleted) {
    if (IsDestroyed()) return;
    // Deletions of other objects arrive here too, and they match no marker.
    const auto found =
        std::ranges::find(_pathPoints, deleted->GetComponent<PathPointDrawer>(), &Ref<PathPointDrawer>::Get);
    const bool isOwnPoint = found != _pathPoints.end();
    const int id = static_cast<int>(found - _pathPoints.begin());
    if (isOwnPoint) {
        SetHoveredSegment(NO_SEGMENT);
        _ownerPathSub->ArchitectStopMovement();
        _ownerPathSub->RemovePoint(id);
        _pathPoints.erase(found);
    }
    // Whatever was deleted, a path with no line left, or one still waiting for its first click, is given up.
    if (_pathPoints.size() < 2) return ArchitectPaths::DestroyPathTool(_ownerPathSub);

    // If point 0 of (0, 0), (3, 0), (6, 0) was deleted, the point at (3, 0) is now point 0 and the
    // character is moved there.
    RenumberPoints();
    // A path always begins where its character stands.
    isOwnPoint&& id == 0 ? MovePoint(0, {}, PointAt(0)) : UpdateLineRenderer();
}

void ArchitectPathTool::DisablePathUI() {
    if (!Object().IsActive()) return;
    // Unlocked first, since a locked character would stay selected. Its deselection is what hides
    // the tool, through ArchitectPaths.
    LockOwnerSelectable(false);
    ArchitectSelector::DeselectAllObjects();
}

}  // namespace velmora
