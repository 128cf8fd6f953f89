/*
 * Stands in the world for one point of a path and steers two pieces of interface made for it, a
 * badge and a panel of buttons. Initialize has to run first, since it binds the point, creates
 * both pieces and takes over the tool's mode. Changes of mode, selection or enabling lead to
 * ShowInterface, which decides what is visible, while PlaceInterface also runs after each frame to
 * keep the visible pieces at the point's place on the screen.
 */
#include "editor/tools/paths/PathPointDrawer.h"

#include "editor/tools/paths/ArchitectPathTool.h"
#include "editor/tools/paths/ArchitectPaths.h"
#include "editor/tools/paths/PathPointActiveUI.h"
#include "editor/tools/paths/PathPointButtonManager.h"
#include "editor/tools/selection/ArchitectSelector.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "map/movement/PathSub.h"
#include "ui/UIAssistant.h"

namespace velmora {

void PathPointDrawer::Describe(Fields<PathPointDrawer>& fields) {
    fields.Add("_uiTemplate", &PathPointDrawer::_uiTemplate)
        .Add("_alwaysActiveUiTemplate", &PathPointDrawer::_alwaysActiveUiTemplate)
        .Add("_spriteRenderer", &PathPointDrawer::_spriteRenderer)
        .Add("_spriteRendererCenterPathPoint", &PathPointDrawer::_spriteRendererCenterPathPoint);
}

void PathPointDrawer::Initialize(int id, PathSub& owner, ArchitectPathTool& tool) {
    const std::shared_ptr<PathPoint> point = owner.GetPath().at(id);
    _id = id;
    _owningPathSub = &owner;
    _position = point->Position;
    Object().SetPosition(_position);
    // ArchitectSelector looks at this parent: while the path is selected with an active lock, its
    // points can still be added to the selection.
    RequireComponent<SelectableLock>()->SetParent(owner.GetComponent<Selectable>());
    RequireComponent<Selectable>()->OnSelected.Subscribe(this, &PathPointDrawer::ShowOptionUI);

    _uiInstance = _uiTemplate->Instantiate(UIAssistant::CanvasObject())->GetComponent<PathPointButtonManager>();
    _uiInstance->Link({.point = point, .pathSub = &owner, .tool = &tool, .drawer = this});
    _alwaysActiveUiInstance = _alwaysActiveUiTemplate->Instantiate(UIAssistant::CanvasObject());
    // It belongs to the world, and so lies behind all of the interface.
    _alwaysActiveUiInstance->SetSiblingIndex(0);
    _alwaysActiveUiInstance->GetComponent<PathPointActiveUI>()->Link(point);
    // Comes last, because it ends in ShowInterface, which does nothing until both pieces exist.
    SetMode(tool.GetMode());
}

void PathPointDrawer::SwapIcon(const AssetRef<Sprite>& sprite, Colour colour) {
    _spriteRenderer->SetSprite(sprite);
    _spriteRenderer->SetTint(colour);
    if (_spriteRendererCenterPathPoint) _spriteRendererCenterPathPoint->SetEnabled(false);
    RequireComponent<Collider>()->SetEnabled(false);
}

void PathPointDrawer::SetMode(EPathToolMode mode) {
    _toolMode = mode;
    _spriteRenderer->SetEnabled(mode == EPathToolMode::Edit);
    if (_spriteRendererCenterPathPoint) _spriteRendererCenterPathPoint->SetEnabled(mode == EPathToolMode::Edit);
    ShowInterface();
}

void PathPointDrawer::SetId(int id) {
    _id = id;
    // Being the first or last point decides which buttons suit it, and a new index may change
    // that. The panel of an unselected point is hidden and refreshes when it is next enabled.
    if (IsSelected()) _uiInstance->RefreshButtons();
}

void PathPointDrawer::OnMoveStart() {
    _owningPathSub->OnMoveStart();
    _position = Position();
    OnMovePathPointStarted.Raise(_id, _position, {});
}

void PathPointDrawer::OnMoveEnd() {
    // The exchange hands out the old position while storing the new one. A point with index 3
    // dragged from (1, 2) to (4, 2) raises 3, (1, 2), (4, 2) and keeps (4, 2).
    OnMovePathPointEnded.Raise(_id, std::exchange(_position, Position()), Position());
    _owningPathSub->ResetPosition();
}

void PathPointDrawer::OnDisable() {
    ArchitectSelector::DeselectObject(&Object());
    // Both pieces are objects of their own under the canvas, so they don't follow the marker's
    // state unless told.
    ShowInterface();
}

void PathPointDrawer::OnDestroy() {
    if (_uiInstance) _uiInstance->Object().Destroy();
    if (_alwaysActiveUiInstance) _alwaysActiveUiInstance->Destroy();
}

bool PathPointDrawer::IsSelected() const {
    const auto* selectable = GetComponent<Selectable>();
    return selectable && selectable->SelectionState() == ESelectionState::Selected;
}

void PathPointDrawer::ShowOptionUI() {
    // Selecting a point in visual mode leads to its path: the path's object is selected and the
    // path is opened for editing.
    if (IsSelected() && _toolMode == EPathToolMode::Visual) {
        ArchitectSelector::SelectObject(&_owningPathSub->Object());
        ArchitectPaths::OpenPathOf(*_owningPathSub, EPathToolMode::Edit);
    }
    ShowInterface();
}

void PathPointDrawer::ShowInterface() const {
    if (!_uiInstance || !_alwaysActiveUiInstance || IsDestroyed()) return;
    const bool isEdited = Object().IsActive() && _toolMode == EPathToolMode::Edit;
    _alwaysActiveUiInstance->SetActive(isEdited);
    _uiInstance->Object().SetActive(isEdited && IsSelected());
    // Placed at once, or a piece that has just become visible would stay at its old place until
    // the frame's end.
    PlaceInterface();
}

void PathPointDrawer::PlaceInterface() const {
    const Camera* camera = Camera::Main();
    // The panel is only shown together with the badge, so an inactive badge means that there is
    // nothing to place.
    if (!camera || !_alwaysActiveUiInstance || !_alwaysActiveUiInstance->IsActive()) return;
    const Vec2 onScreen = camera->WorldToScreen(Position());
    for (SceneObject* follower : {_alwaysActiveUiInstance.Get(), &_uiInstance->Object()}) {
        if (follower->IsActive() && Vec2(follower->Position()) != onScreen) follower->SetPosition(onScreen);
    }
    if (_uiInstance->Object().IsActive()) _uiInstance->KeepClearOfTutorial();
}

}  // namespace velmora
