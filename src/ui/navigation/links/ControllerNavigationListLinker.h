#pragma once

#include "ui/navigation/links/ControllerNavigationLinkItem.h"

namespace velmora {

/// Links the active entries of a list to their neighbours, in lines of `Width` entries.
class ControllerNavigationListLinker final : public Component {
public:
    using Items = ControllerNavigationLinkItem::List;
    using NavLinkEvent = Event<const Items&>;

    /// How the lines follow each other: a vertical list of width 1 is a column.
    enum class EFillDirection { Vertical, Horizontal };

    static void Describe(Fields<ControllerNavigationListLinker>& fields);

    EFillDirection ListDirection() const { return _listDirection; }
    void SetListDirection(EFillDirection direction) { _listDirection = direction; }
    int Width() const { return _width; }
    void SetWidth(int width) { _width = std::max(width, 1); }

    void SetItemList(Items items);
    /// Takes every link item in and below its object, inactive ones too.
    void TakeItemsBelow();
    /// The linking happens in its next frame.
    void LinkNavigationList() { _isDirty = true; }
    const Items& CurrentlyLinked() const { return _currentlyLinkedItems; }

    NavLinkEvent OnItemsLinked;

private:
    void OnCreate() override { SetItemList(_itemList); }
    void OnFrame() override;

    void LinkNeighboursOf(int index) const;

    EFillDirection _listDirection = EFillDirection::Vertical;
    /// Joins the end of each line to the start of the next.
    bool _enableWrap = false;
    int _width = 1;
    Items _itemList;

    Items _currentlyLinkedItems;
    bool _hasLinked = false;
    bool _isDirty = false;
};

}  // namespace velmora
