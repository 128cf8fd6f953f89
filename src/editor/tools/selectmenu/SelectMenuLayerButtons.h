#pragma once

#include <optional>
#include <vector>

#include "editor/tools/selectmenu/ISelectMenuButton.h"

namespace velmora {

class AutoOrderInLayer;
class TargetingSlots;

/// Takes the selection past the nearest thing that overlaps it, or past all of them, without moving it.
class SelectMenuMoveThroughLayerButton final : public ButtonAction {
public:
    static void Describe(Fields<SelectMenuMoveThroughLayerButton>& fields);

    void OnPressed() override;

private:
    /// How far in the button's direction the pivot of each overlapping outsider lies.
    std::vector<float> DistancesToNeighbours(const TargetingSlots& slots) const;
    /// The entry that has to be passed in order to pass the neighbour, which in a container is not the neighbour
    /// itself.
    const AutoOrderInLayer* Obstacle(const AutoOrderInLayer& own, const AutoOrderInLayer& neighbour) const;

    /// Positive is backward. With 2 or more either way, it passes them all.
    int _stepAmount = 1;
};

/// Gives the selection its natural place in the draw order back, and leads the group of the layer buttons.
class SelectMenuResetLayerButton final : public ButtonAction, public ISelectMenuButton {
public:
    void OnPressed() override;
    void OnSelectionChanged(Selectable*) override { OnMultiSelectionChanged({}); }
    void OnMultiSelectionChanged(std::span<Selectable* const>) override;
};

}  // namespace velmora
