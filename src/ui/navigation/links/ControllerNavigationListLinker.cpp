/*
 * Turns a flat list of entries into a grid of links between neighbours. A new list, or an entry
 * being enabled or disabled, only marks the work as due; the next frame filters out missing and
 * inactive entries, links the rest and passes them to the listeners.
 */
#include "ui/navigation/links/ControllerNavigationListLinker.h"

namespace velmora {

void ControllerNavigationListLinker::Describe(Fields<ControllerNavigationListLinker>& fields) {
    fields.Add("_listDirection", &ControllerNavigationListLinker::_listDirection)
        .Add("_enableWrap", &ControllerNavigationListLinker::_enableWrap)
        .Add("_width", &ControllerNavigationListLinker::SetWidth)
        .Add("_itemList", &ControllerNavigationListLinker::_itemList);
}

void ControllerNavigationListLinker::SetItemList(Items items) {
    // The old entries must be released before the list is replaced. The parameter is a copy, so
    // OnCreate can pass the member itself.
    for (const auto& item : _itemList) {
        if (item) item->OnEnabledChanged.Unsubscribe(this);
    }
    _itemList = std::move(items);
    for (const auto& item : _itemList) {
        if (item) item->OnEnabledChanged.Subscribe(this, &ControllerNavigationListLinker::LinkNavigationList);
    }
    LinkNavigationList();
}

void ControllerNavigationListLinker::TakeItemsBelow() {
    const auto below = GetComponentsBelow<ControllerNavigationLinkItem>(ESearch::IncludeInactive);
    SetItemList({below.begin(), below.end()});
}

void ControllerNavigationListLinker::OnFrame() {
    // Several requests before this point lead to one pass.
    if (!std::exchange(_isDirty, false)) return;

    Items active = _itemList;
    std::erase_if(active, [](const auto& item) { return !item || !item->Object().IsActive(); });
    // The first pass goes through even when nothing is active, so listeners hear of an empty list
    // too. Later passes end here if the same entries are active in the same order.
    if (std::exchange(_hasLinked, true) && active == _currentlyLinkedItems) return;

    _currentlyLinkedItems = std::move(active);
    for (int index = 0; index < std::ssize(_currentlyLinkedItems); ++index) LinkNeighboursOf(index);
    OnItemsLinked.Raise(_currentlyLinkedItems);
}

void ControllerNavigationListLinker::LinkNeighboursOf(int index) const {
    const auto link = [&](int offset, ELinkDirection ifVertical, ELinkDirection ifHorizontal) {
        const int neighbour = index + offset;
        if (neighbour < 0 || neighbour >= std::ssize(_currentlyLinkedItems)) return;
        _currentlyLinkedItems[index]->LinkElementsToDirectionTarget(
            _currentlyLinkedItems[neighbour]->SelfTarget(),
            _listDirection == EFillDirection::Vertical ? ifVertical : ifHorizontal);
    };
    using enum ELinkDirection;
    // The setter keeps the width at 1 or more, so this never divides by zero. In a vertical list
    // of 7 entries and width 3, index 4 is in column 1: left leads to 3, right to 5 and up to 1,
    // while down would be 7, which does not exist.
    const int column = index % _width;
    if (_enableWrap || column > 0) link(-1, Left, Up);
    // Index 2 ends its line at width 3, so it leads on to 3 only when wrapping is enabled.
    if (_enableWrap || column < _width - 1) link(1, Right, Down);
    link(-_width, Up, Left);
    link(_width, Down, Right);
}

}  // namespace velmora
