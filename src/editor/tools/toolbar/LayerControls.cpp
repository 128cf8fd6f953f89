/*
 * Moves the selection in the draw order by shifting pivot offsets, and shows the order that
 * results. The two buttons differ only in the sign of the step: a negative one brings things
 * forward.
 */
#include "editor/tools/toolbar/LayerControls.h"

#include <optional>

#include "characters/containers/ContainableSub.h"
#include "editor/tools/selection/ArchitectSelector.h"
#include "engine/gui/graphics/Text.h"
#include "map/movement/TargetingSlots.h"
#include "map/rendering/AutoOrderInLayer.h"

namespace velmora {
namespace {

void RaiseSelectedPivots(float amount) {
    // A thing that moves before its container must not be found beside where the container was.
    const ContainableSub::MovesTogether together;
    for (const auto* entry : ArchitectSelector::SelectedComponents<AutoOrderInLayer>()) {
        // Entries that are not registered are passed over.
        if (entry->IsRegistered()) entry->TargetingSlots()->IncreasePivotOffsetPlayerOverride(amount);
    }
}

}  // namespace

void MoveUpLayer::OnPressed() {
    RaiseSelectedPivots(-TargetingSlots::PIVOT_OVERRIDE_STEP);
}

void MoveDownLayer::OnPressed() {
    RaiseSelectedPivots(TargetingSlots::PIVOT_OVERRIDE_STEP);
}

// Reads the selection anew each frame, so no events are needed. Orders 4, 4 and 7 give "-" at the
// third member, and 4 and 4 give "4". Members without a touchpoint do not count, and if none has
// an order the text stays as it was.
void DisplayCurrentLayer::OnFrame() {
    Text& text = *RequireComponent<Text>();
    std::optional<int> shared;
    for (const auto& selected : ArchitectSelector::AllSelectedObjects()) {
        const auto* touchpoint = selected->GetComponent<IRendererTouchpoint>();
        if (!touchpoint) continue;
        const int order = touchpoint->GetSortingOrder(false);
        if (shared && order != *shared) return text.SetText("-");
        shared = order;
    }
    if (shared) text.SetText(std::to_string(*shared));
}

}  // namespace velmora
