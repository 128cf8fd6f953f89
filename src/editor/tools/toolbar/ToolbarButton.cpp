/*
 * Keeps selection buttons right while an object is being deselected.
 */
#include "editor/tools/toolbar/ToolbarButton.h"

#include "editor/tools/selection/ArchitectSelector.h"

namespace velmora {

std::size_t MembersStaying(Selectable* leaving) {
    const ArchitectSelector::Selection& members = ArchitectSelector::AllSelectedObjects();
    // With one member that is leaving the result is 0. An object that is not a member takes
    // nothing off.
    return members.size() - (leaving && members.Contains(leaving) ? 1 : 0);
}

void SelectionButton::OnCreate() {
    RefreshOn(ArchitectSelector::OnObjectSelected, ArchitectSelector::OnAllObjectsDeselected);
    ArchitectSelector::OnObjectDeselected.Subscribe(this, &SelectionButton::RefreshWithout);
}

}  // namespace velmora
