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
    // A grid layout fills row by row. The lines are as wide as the layout lays them out: a width rounded from the
    // room would lead up and down to the wrong cells whenever the room holds a little over half a cell more.
    linker->SetListDirection(ControllerNavigationListLinker::EFillDirection::Vertical);
    linker->SetWidth(RequireComponent<GridLayout>()->ColumnCount());
    linker->TakeItemsBelow();
}

}  // namespace velmora
