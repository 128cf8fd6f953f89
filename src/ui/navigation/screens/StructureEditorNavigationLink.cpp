/*
 * Changes in the lists or the bridge mark the links dirty, and the next OnFrame joins three
 * layers: tabs, tiles and colours. Which tabs and tiles take part depends on the segment type and
 * container state that were reported last. EdgesOfGrid or JoinRows delivers the tiles as a top and
 * a bottom edge, and JoinLists connects those edges to the neighbouring lists. Until a valid
 * segment type has been reported, nothing is linked.
 */
#include "ui/navigation/screens/StructureEditorNavigationLink.h"

#include "core/util/Log.h"
#include "editor/panels/structure/StructureSubUIBridge.h"

namespace velmora {

namespace {

using Self = StructureEditorNavigationLink;

/// A list may not have noticed yet that its entries were replaced.
ControllerNavigationLinkItem::List LiveItemsOf(const ControllerNavigationListLinker& list) {
    // This is a copy, so erasing the dead entries leaves the linker's own list as it was.
    // JoinLists relies on it, since it uses its items without a null check.
    ControllerNavigationLinkItem::List items = list.CurrentlyLinked();
    std::erase(items, nullptr);
    return items;
}

// Both directions are searched separately, so the links need not mirror each other: with two tabs
// over five tiles, all five tiles lead up to a tab, but each tab leads down to one tile.
void JoinLists(const ControllerNavigationLinkItem::List& upper, const ControllerNavigationLinkItem::List& lower) {
    for (const auto& item : lower) item->LinkItemToClosest(upper, ELinkDirection::Up);
    for (const auto& item : upper) item->LinkItemToClosest(lower, ELinkDirection::Down);
}

}  // namespace

void StructureEditorNavigationLink::Describe(Fields<Self>& fields) {
    fields.Add("_structureBridge", &Self::_structureBridge)
        .Add("_openClosedTabs", &Self::_openClosedTabs)
        .Add("_addonTabs", &Self::_addonTabs)
        .Add("_mainContentGrid", &Self::_mainContentGrid)
        .Add("_alternateRow1", &Self::_alternateRow1)
        .Add("_alternateRow2", &Self::_alternateRow2)
        .Add("_colorListLinker", &Self::_colorListLinker);
}

void StructureEditorNavigationLink::OnCreate() {
    for (const auto& list :
         {_openClosedTabs, _addonTabs, _mainContentGrid, _alternateRow1, _alternateRow2, _colorListLinker}) {
        list->OnItemsLinked.Subscribe(this, &Self::SetNavigationDirty);
    }
    _structureBridge->OnAddonCategoryChanged.Subscribe(this, &Self::SetNavigationDirty);
    _structureBridge->OnSelectionChanged.Subscribe(this, &Self::SetNavigationDirty);
    _structureBridge->OnAddonSelectionChanged.Subscribe(this, &Self::SetNavigationDirty);
    _structureBridge->OnSegmentStateChanged.Subscribe(this, &Self::SegmentStateChanged);
}

void StructureEditorNavigationLink::SegmentStateChanged(EStructureSegmentType type, EContainerState state) {
    // Both values are stored before the flag is raised, as OnFrame chooses its lists by them.
    _currentSegmentType = type;
    _currentContainerState = state;
    SetNavigationDirty();
}

void StructureEditorNavigationLink::OnFrame() {
    // The flag is cleared even while the type is invalid. No relink is lost by that, because
    // SegmentStateChanged raises it again along with the new type.
    if (!std::exchange(_isDirty, false) || _currentSegmentType == EStructureSegmentType::Invalid) return;
    const bool showsAddons = _currentSegmentType == EStructureSegmentType::Addons;
    // Addons use the grid whatever the container state is, and other segments use it when closed.
    // The remaining states go to the two alternate rows.
    const Edges tiles = showsAddons || _currentContainerState == EContainerState::Closed ? EdgesOfGrid() : JoinRows();
    JoinLists(LiveItemsOf(showsAddons ? *_addonTabs : *_openClosedTabs), tiles.top);
    JoinLists(tiles.bottom, LiveItemsOf(*_colorListLinker));
}

StructureEditorNavigationLink::Edges StructureEditorNavigationLink::EdgesOfGrid() const {
    // Links that lead out of the grid are from an earlier time, and are made anew.
    const auto isEdge = [this](const ControllerNavigationLinkItem& item, ENavigation direction) {
        // The grid's inner links must exist by now, since edges are read from them. A bottom tile
        // that was joined to a colour last time has a neighbour outside the grid and so still
        // counts as an edge. In a grid of one row, a tile belongs to both edges.
        const Control* neighbour = item.SelfTarget()->Link(direction);
        return !neighbour || !neighbour->Object().IsWithin(&_mainContentGrid->Object());
    };
    Edges edges;
    for (const auto& item : LiveItemsOf(*_mainContentGrid)) {
        if (isEdge(*item, ENavigation::Up)) edges.top.push_back(item);
        if (isEdge(*item, ENavigation::Down)) edges.bottom.push_back(item);
    }
    return edges;
}

StructureEditorNavigationLink::Edges StructureEditorNavigationLink::JoinRows() const {
    if (!IsOpened(_currentContainerState)) {
        Log::PostLog(ESeverity::Warning,
                     "Faced an unexpected container state when attempting to link structure option buttons: {0}!",
                     EnumName(_currentContainerState));
        // Empty edges leave the tabs and colours with no tiles to be joined to.
        return {};
    }
    Edges rows{LiveItemsOf(*_alternateRow1), LiveItemsOf(*_alternateRow2)};
    // Tiles are paired by position, not by distance. With rows of 4 and 3, the pairs 0 to 2 are
    // joined, and the fourth tile of the upper row gets no link down here.
    for (std::size_t index = 0; index < std::min(rows.top.size(), rows.bottom.size()); ++index) {
        JoinLists({rows.top[index]}, {rows.bottom[index]});
    }
    return rows;
}

}  // namespace velmora
