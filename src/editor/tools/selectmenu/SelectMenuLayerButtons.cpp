/*
 * Moves the selection through the draw order by shifting pivot offsets, with each change wrapped
 * in a LayerMoveAction and handed to ActionTracker. A press gathers the pivot distances to
 * overlapping objects outside the selection, picks one of them and moves the whole selection by
 * that amount. The reset button reads the accumulated offset of each selected object and moves it
 * back by exactly that much.
 */
#include "editor/tools/selectmenu/SelectMenuLayerButtons.h"

#include "editor/tools/history/ActionTracker.h"
#include "editor/tools/history/LookActions.h"
#include "editor/tools/selection/ArchitectSelector.h"
#include "engine/physics/Body.h"
#include "engine/physics/Physics.h"
#include "map/movement/TargetingSlots.h"
#include "map/rendering/AutoOrderInLayer.h"
#include "map/rendering/Layering.h"

namespace velmora {

void SelectMenuMoveThroughLayerButton::Describe(Fields<SelectMenuMoveThroughLayerButton>& fields) {
    fields.Add("_stepAmount", &SelectMenuMoveThroughLayerButton::_stepAmount);
}

void SelectMenuMoveThroughLayerButton::OnPressed() {
    const auto selection = ArchitectSelector::SelectedComponents<TargetingSlots>();
    std::vector<float> distances;
    for (const TargetingSlots* slots : selection)
        std::ranges::copy(DistancesToNeighbours(*slots), std::back_inserter(distances));
    // With nothing to pass in this direction, no action is performed.
    if (distances.empty()) return;

    const bool isFull = std::abs(_stepAmount) >= 2;
    const float distance = isFull ? std::ranges::max(distances) : std::ranges::min(distances);
    // The extra step carries the pivot beyond the obstacle instead of level with it. With
    // distances 0.5 and 2, a step amount of 1 moves by 0.5 plus the step, and -2 moves by minus
    // the sum of 2 and the step.
    const float amount = (distance + TargetingSlots::PIVOT_OVERRIDE_STEP) * (_stepAmount < 0 ? -1 : 1);
    ActionList actions;
    for (const TargetingSlots* slots : selection) actions.push_back(std::make_unique<LayerMoveAction>(slots, amount));
    ActionTracker::Perform(std::move(actions));
}

std::vector<float> SelectMenuMoveThroughLayerButton::DistancesToNeighbours(const TargetingSlots& slots) const {
    constexpr int MOST_NEIGHBOURS = 20;
    const auto* own = slots.GetComponent<AutoOrderInLayer>();
    const auto* body = slots.GetComponent<Body>();
    if (!own || !own->IsRegistered() || !body) return {};

    std::array<Ref<Collider>, MOST_NEIGHBOURS> overlaps;
    std::vector<float> distances;
    for (const Ref<Collider>& collider :
         std::span(overlaps).first(Physics::FindTouching(*body, overlaps, Physics::ALL_LAYERS))) {
        const auto* neighbour = collider->GetComponent<AutoOrderInLayer>();
        if (!neighbour || !neighbour->IsRegistered()) continue;
        // The selection moves as one by the same amount, so its own members are not obstacles.
        if (ArchitectSelector::AllSelectedObjects().Contains(neighbour->GetComponent<Selectable>())) continue;
        const AutoOrderInLayer* obstacle = Obstacle(*own, *neighbour);
        if (!obstacle) continue;

        const float behind = obstacle->TargetingSlots()->GetPivotWorldLocation().y - slots.GetPivotWorldLocation().y;
        // A greater y lies further back. With the own pivot at 3 and the obstacle at 5, the
        // backward button keeps 2, while the forward button gets -2 and drops it. Level pivots
        // count as 0 for both.
        if (const float ahead = _stepAmount > 0 ? behind : -behind; ahead >= 0) distances.push_back(ahead);
    }
    return distances;
}

// Ungrouped neighbours, members of the same group and the manager of the own group are compared
// directly. For another group, going backward means passing its manager, and going forward means
// passing its frontmost entry in the own sorting layer. The caller skips a null result.
const AutoOrderInLayer* SelectMenuMoveThroughLayerButton::Obstacle(const AutoOrderInLayer& own,
                                                                   const AutoOrderInLayer& neighbour) const {
    const Layering& layering = *Layering::Instance();
    const int group = neighbour.SortingGroupID();
    if (group == Layering::ROOT_GROUP || group == own.SortingGroupID()) return &neighbour;
    if (&neighbour == layering.GetGroupManagerFor(own.SortingGroupID())) return &neighbour;
    if (_stepAmount > 0) return layering.GetGroupManagerFor(group);
    return layering.GetFrontmostEntryFor(own.LinkedRenderer()->GetSortingLayerID(), group);
}

void SelectMenuResetLayerButton::OnPressed() {
    // A move back by the whole way, so that undoing this or an earlier move leaves the layer where it was.
    ActionList actions;
    for (const TargetingSlots* slots : ArchitectSelector::SelectedComponents<TargetingSlots>()) {
        if (const float raised = slots->GetPivotOffsetPlayerOverride(); raised != 0)
            actions.push_back(std::make_unique<LayerMoveAction>(slots, -raised));
    }
    ActionTracker::Perform(std::move(actions));
}

// Ignores its argument and asks the selector, which is why the single-selection handler can pass
// an empty span.
void SelectMenuResetLayerButton::OnMultiSelectionChanged(std::span<Selectable* const>) {
    Object().Parent()->SetActive(!ArchitectSelector::SelectedComponents<TargetingSlots>().empty());
}

}  // namespace velmora
