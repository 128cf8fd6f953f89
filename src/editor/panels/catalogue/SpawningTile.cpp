/*
 * Sorts the pointer gestures on a tile into a spawn or a scroll. A press starts _clickStartedTime,
 * and OnDragBegin then either hands the drag to the scroll view above or leaves the time set, so
 * that OnDrag calls OnClick once the pointer has left the interface. HandToPlayer serves
 * subclasses that have created objects: it records them for undo, then selects them and starts the
 * carry.
 */
#include "editor/panels/catalogue/SpawningTile.h"

#include "editor/tools/history/ActionTracker.h"
#include "editor/tools/history/LifetimeActions.h"
#include "editor/tools/selection/ArchitectMover.h"
#include "editor/tools/selection/ArchitectSelector.h"
#include "engine/gui/controls/ScrollView.h"
#include "ui/UIAssistant.h"
#include "ui/widgets/PointerEvents.h"

namespace velmora {

void SpawningTile::OnDragBegin(const PointerEvent& event) {
    const Vec2 drag = event.position - event.pressPosition;
    // A drag of (40, 25) may still spawn, as 25 exceeds 20, while (40, 15) scrolls, as does one
    // with a negative y.
    if (!_clickStartedTime || drag.y > std::abs(drag.x) / 2) return;
    _clickStartedTime.reset();
    _scrolled = GetComponentAbove<ScrollView>();
    if (_scrolled) _scrolled->OnDragBegin(event);
}

void SpawningTile::OnDrag(const PointerEvent& event) {
    if (_scrolled) return _scrolled->OnDrag(event);
    if (!_clickStartedTime || Time::Now() - *_clickStartedTime < MINIMUM_HOLD_TIME_TO_SPAWN) return;
    // Not before it is clear of the filters above the strip, since a press on the interface cancels a carry.
    if (UIAssistant::Canvas()->IsHit(event.position)) return;
    // Reset before the spawn, so that later drag events of the same press do not spawn again.
    _clickStartedTime.reset();
    OnClick();
}

void SpawningTile::OnDragEnd(const PointerEvent& event) {
    if (const Ref<ScrollView> strip = std::exchange(_scrolled, nullptr)) strip->OnDragEnd(event);
}

void SpawningTile::OnCreate() {
    auto* button = RequireComponent<ExposedPointerEventButton>();
    button->OnCursorDown.Subscribe(this, [this] { _clickStartedTime = Time::Now(); });
    button->OnCursorUp.Subscribe(this, [this] { _clickStartedTime.reset(); });
    button->OnCursorClick.Subscribe(this, &SpawningTile::OnCursorClick);
}

void SpawningTile::HandToPlayer(const std::vector<SceneObject*>& objects, ActionList displaced,
                                std::shared_ptr<const ContainerLinks> linksBefore) {
    ArchitectMover::StopMoving(false);
    // Read before the list is moved from, as it decides below whether the step counts as a plain
    // placement.
    const bool changedNothingElse = displaced.empty();
    ActionList actions = std::move(displaced);
    for (SceneObject* object : objects) actions.push_back(std::make_unique<InstantiateAction>(*object));
    ActionTracker::RegisterAction(TrackedActionGroup(std::move(actions), std::move(linksBefore)));
    if (changedNothingElse && !objects.empty()) ActionTracker::MarkAsPlacement();

    ArchitectSelector::DeselectAllObjects(true);
    for (SceneObject* object : objects) ArchitectSelector::SelectObject(object);
    ArchitectMover::StartMoving(true, false);
}

void SpawningTile::OnCursorClick() {
    // The tile moves along with a scrolling drag, so that ends over it too.
    if (!_scrolled) OnClick();
}

}  // namespace velmora
