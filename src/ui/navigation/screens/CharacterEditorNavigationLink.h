#pragma once

#include "ui/navigation/links/ControllerNavigationListLinker.h"

namespace velmora {

class AttachmentOptionContent;

/// Joins the lists of the character editor to each other for the gamepad.
class CharacterEditorNavigationLink final : public Component {
public:
    static void Describe(Fields<CharacterEditorNavigationLink>& fields);

    void SetNavigationDirty() { _isDirty = true; }

private:
    void OnCreate() override;
    void OnFrame() override;

    void LinkTopButton() const;
    void LinkGridToTabs() const;

    Ref<AttachmentOptionContent> _attachmentOptions;
    Ref<ControllerNavigationListLinker> _topTabsList;
    /// Lies between the top tabs and the colour buttons.
    Ref<ControllerNavigationLinkItem> _contentWindowTopButton;
    Ref<ControllerNavigationListLinker> _secondaryTabsList;
    Ref<ControllerNavigationListLinker> _contentGridList;
    Ref<ControllerNavigationListLinker> _colourButtonsList;
    bool _isDirty = false;
};

}  // namespace velmora
