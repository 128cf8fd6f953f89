#pragma once

#include "characters/containers/ContainerEnums.h"
#include "characters/structures/StructureEnums.h"
#include "ui/navigation/links/ControllerNavigationListLinker.h"

namespace velmora {

class StructureSubUIBridge;

/// Joins the structure editor's tabs, tiles and colours for the gamepad, each entry to the nearest of the next list.
class StructureEditorNavigationLink final : public Component {
public:
    static void Describe(Fields<StructureEditorNavigationLink>& fields);

    void SetNavigationDirty() { _isDirty = true; }

private:
    using Items = ControllerNavigationListLinker::Items;

    /// The tiles that border on the tabs, and those that border on the colours.
    struct Edges {
        Items top;
        Items bottom;
    };

    void OnCreate() override;
    void OnFrame() override;

    void SegmentStateChanged(EStructureSegmentType type, EContainerState state);
    Edges EdgesOfGrid() const;
    Edges JoinRows() const;

    Ref<StructureSubUIBridge> _structureBridge;
    Ref<ControllerNavigationListLinker> _openClosedTabs;
    Ref<ControllerNavigationListLinker> _addonTabs;
    Ref<ControllerNavigationListLinker> _mainContentGrid;
    Ref<ControllerNavigationListLinker> _alternateRow1;
    Ref<ControllerNavigationListLinker> _alternateRow2;
    Ref<ControllerNavigationListLinker> _colorListLinker;
    EStructureSegmentType _currentSegmentType = EStructureSegmentType::Invalid;
    EContainerState _currentContainerState = EContainerState::Invalid;
    bool _isDirty = false;
};

}  // namespace velmora
