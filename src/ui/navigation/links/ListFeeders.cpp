#include "ui/navigation/links/ListFeeders.h"

#include "engine/gui/layout/GridLayout.h"
#include "ui/navigation/links/ControllerNavigationListLinker.h"

namespace velmora {

void ControllerNavigationLinkChildrenList::OnFrame() {
    if (std::exchange(_isDirty, false)) RequireComponent<ControllerNavigationListLinker>()->TakeItemsBelow();
}

void GridLayoutGroupNavigationLink::OnFrame() {
    if (std::exchange(_isDirty, false)) StartRoutine(LinkOnceLaidOut());
}

Routine GridLayoutGroupNavigationLink::LinkOnceLaidOut() {
    co_await NextFrame();
    auto* const linker = RequireComponent<ControllerNavigationListLinker>();
    // A grid layout fills row by row.
    linker->SetListDirection(ControllerNavigationListLinker::EFillDirection::Vertical);
    linker->SetWidth(RequireComponent<GridLayout>()->ColumnCount());
    linker->TakeItemsBelow();
}

}  // namespace velmora
