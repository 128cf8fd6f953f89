#include "editor/tools/toolbar/ToolbarButton.h"

#include "editor/tools/selection/ArchitectSelector.h"

namespace velmora {

void SelectionButton::OnCreate() {
    RefreshOn(ArchitectSelector::OnObjectSelected, ArchitectSelector::OnObjectDeselected,
              ArchitectSelector::OnAllObjectsDeselected);
}

bool SelectionButton::IsAvailable() const {
    return !ArchitectSelector::AllSelectedObjects().empty();
}

}  // namespace velmora
