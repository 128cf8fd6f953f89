#pragma once

#include "editor/panels/structure/StructureSubUIBridge.h"
#include "ui/popups/CreateTwoOptionPopUpButton.h"

namespace velmora {

/// Turns the add-on view to windows, doors or chimneys. It only shows there, and if the building can have them.
class AddonCategoryButton final : public ButtonAction {
public:
    static void Describe(Fields<AddonCategoryButton>& fields);

    void OnPressed() override { _bridge->SetToAddonCategory(_category); }

private:
    void OnCreate() override;
    void Refresh() const;

    Ref<StructureSubUIBridge> _bridge;
    EStructureAddonCategory _category = EStructureAddonCategory::Invalid;
};

/// One of the two tabs that open and close a storey. They hide while there is nothing to open.
class StructureEditorSegmentButton : public ButtonAction {
public:
    static void Describe(Fields<StructureEditorSegmentButton>& fields);

protected:
    virtual bool StandsFor(EContainerState state) const = 0;

    Ref<StructureSubUIBridge> _bridge;

private:
    void OnCreate() override;
    void Refresh(EStructureSegmentType type, EContainerState state) const;
};

class StructureEditorOpenSegmentButton final : public StructureEditorSegmentButton {
public:
    void OnPressed() override { _bridge->OpenCurrentSegment(); }

private:
    bool StandsFor(EContainerState state) const override { return IsOpened(state); }
};

class StructureEditorCloseSegmentButton final : public StructureEditorSegmentButton {
public:
    void OnPressed() override { _bridge->CloseCurrentSegment(); }

private:
    bool StandsFor(EContainerState state) const override { return state == EContainerState::Closed; }
};

/// Applies the changes, or else asks whether to discard them.
class StructureEditorCloseButton final : public CreateTwoOptionPopUpButton {
public:
    static void Describe(Fields<StructureEditorCloseButton>& fields);

    void OnPressed() override { _accept ? _bridge->ApplyStructureChanges() : CreatePopup(); }
    void OnLeftButtonPressed() override;

private:
    Ref<StructureSubUIBridge> _bridge;
    bool _accept = true;
};

}  // namespace velmora
