/*
 * Connects the pointer's look to what happens on the map: hovered objects, moved objects, camera
 * drags and the background brush. A hover is reduced to the listeners of the object in front,
 * which decide between the container and interact looks and whether the coloured picture is used.
 * Hovers are dropped during a grab, so the end of a camera drag asks ArchitectSelector for the
 * present hits and replays them.
 */
#include "characters/containers/ContainerSegment.h"
#include "characters/containers/ContainerSub.h"
#include "core/flow/PlaymodeChanger.h"
#include "core/util/Log.h"
#include "editor/tools/selection/ArchitectMover.h"
#include "editor/tools/selection/ArchitectSelector.h"
#include "input/pointer/CursorManager.h"
#include "map/background/BackgroundPainter.h"
#include "map/rendering/IRendererTouchpoint.h"
#include "play/PlayerInteract.h"

namespace velmora {
namespace {

/// The object in front; of two with the same order, a part of something goes before the whole.
const SceneObject* FindClosestHit(CursorManager::Hits hits) {
    const SceneObject* closest = nullptr;
    int closestOrder = 0;
    for (const Ref<Collider>& hit : hits) {
        if (!hit) continue;
        const SceneObject& object = hit->Object();
        const auto* const renderer = object.GetComponentAbove<IRendererTouchpoint>();
        if (!renderer) {
            // Something without a renderer is passed over quietly if it has a parent, and is worth
            // a warning if it stands alone.
            if (object.Parent()) continue;
            Log::PostLog(ESeverity::Warning, "Found something with no renderer when performing interact called {0}!",
                         object.Name());
            continue;
        }
        const int order = renderer->GetSortingOrder(false);
        // The first hit is taken whatever its order, even a negative one. With a whole of order 5
        // followed by its part of order 5, the part wins; a later hit of order 3 changes nothing.
        if (!closest || order > closestOrder || (order == closestOrder && object.Parent())) {
            closest = &object;
            closestOrder = order;
        }
    }
    return closest;
}

bool IsContainer(const IListenToClick* listener) {
    return dynamic_cast<const ContainerSub*>(listener) || dynamic_cast<const ContainerSegment*>(listener);
}

}  // namespace

void CursorManager::OnStart() {
    ArchitectSelector::OnObjectHoverStart.Subscribe(this, &CursorManager::OnObjectHoverStart);
    ArchitectSelector::OnObjectHoverEnd.Subscribe(this, &CursorManager::OnObjectHoverEnd);
    ArchitectMover::OnMoveStart.Subscribe(this, &CursorManager::OnGrabStart);
    ArchitectMover::OnMoveEnd.Subscribe(this, &CursorManager::OnGrabEnd);
    // The brush looks are asked for through these two events alone, so without a painter they do
    // not appear.
    if (const auto painter = BackgroundPainter::Instance()) {
        painter->OnBackgroundPainterStart.Subscribe(this, &CursorManager::BackgroundPainterStart);
        painter->OnBackgroundPainterEnd.Subscribe(this, &CursorManager::BackgroundPainterEnd);
    }
}

void CursorManager::OnCameraMove(ECameraMoveState state, Vec2) {
    if (state != ECameraMoveState::Inactive) return ChangeToCursorMode(EDynamicCursorMode::CursorGrab);
    // Ends the grab before the hover is replayed, as SetCursorInteractable ignores a new hover
    // while the mode is still CursorGrab.
    OnGrabEnd();
    // Hovers are ignored during a grab, so whatever changed meanwhile is made up for.
    const Hits hits = ArchitectSelector::Instance().ClickHits();
    hits.empty() ? OnObjectHoverEnd() : OnObjectHoverStart(hits);
}

void CursorManager::OnObjectHoverStart(Hits hits) {
    std::vector<IListenToClick*> listeners;
    if (const auto changer = PlaymodeChanger::Instance(); changer && changer->IsInGameplayMode()) {
        listeners = PlayerInteract::FindFrontMostHitPrioritized(hits, false);
    } else if (const SceneObject* const closest = FindClosestHit(hits)) {
        listeners = PlayerInteract::ListenersFrom(closest);
    } else {
        return;
    }
    // Filtering changes the picture but not the hover: if no listener is left, the pointer still
    // gets the interact look, in its plain version.
    std::erase_if(listeners, [](const IListenToClick* listener) { return !listener->IsVisiblyInteractable(false); });
    SetCursorInteractable(true, false, std::ranges::any_of(listeners, IsContainer));
    SetIsInteractableObject(!listeners.empty());
}

void CursorManager::BackgroundPainterStart() {
    const bool isErasing = BackgroundPainter::Instance()->CurrentlySelectedColour() == BackgroundPainter::ERASER;
    // The click that takes up the brush is still flashing, and a brush may follow the eraser.
    _isClicking = _lockCursorInMode = false;
    ChangeToCursorMode(isErasing ? EDynamicCursorMode::CursorBackgroundEraser
                                 : EDynamicCursorMode::CursorBackgroundPainter);
    // Set after the look is shown, because the lock would refuse that too. A ChangeBack still
    // waiting from the click then finds the lock and leaves the brush in place.
    _lockCursorInMode = true;
}

}  // namespace velmora
