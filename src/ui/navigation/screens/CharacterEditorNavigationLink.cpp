/*
 * Event handlers here do no linking themselves; they raise one dirty flag, and the next OnFrame
 * rebuilds the links between the lists. LinkTopButton ties the content window's top button to the
 * top tabs above and the colour buttons below, and LinkGridToTabs ties the secondary tabs to the
 * first row of the grid. Both read what the list linkers report as currently linked, so they have
 * to run after the lists have changed.
 */
#include "ui/navigation/screens/CharacterEditorNavigationLink.h"

#include "core/util/Log.h"
#include "editor/panels/character/AttachmentOptionContent.h"

namespace velmora {

void CharacterEditorNavigationLink::Describe(Fields<CharacterEditorNavigationLink>& fields) {
    using Self = CharacterEditorNavigationLink;
    fields.Add("_attachmentOptions", &Self::_attachmentOptions)
        .Add("_topTabsList", &Self::_topTabsList)
        .Add("_contentWindowTopButton", &Self::_contentWindowTopButton)
        .Add("_secondaryTabsList", &Self::_secondaryTabsList)
        .Add("_contentGridList", &Self::_contentGridList)
        .Add("_colourButtonsList", &Self::_colourButtonsList);
}

void CharacterEditorNavigationLink::OnCreate() {
    constexpr auto RELINK = &CharacterEditorNavigationLink::SetNavigationDirty;
    for (const auto& list : {_topTabsList, _secondaryTabsList, _contentGridList, _colourButtonsList}) {
        // A list may be unassigned here; OnFrame reports that when a relink is due.
        if (list) list->OnItemsLinked.Subscribe(this, RELINK);
    }
    _attachmentOptions->OnAttachmentSelectionChanged.Subscribe(this, RELINK);
    _attachmentOptions->OnAttachmentListChanged.Subscribe(this, RELINK);
    _attachmentOptions->OnTabApplied.Subscribe(this, RELINK);
}

void CharacterEditorNavigationLink::OnFrame() {
    // The flag is cleared before the work, so several events in one frame cost one relink, and a
    // missing list is logged once per request instead of on each frame.
    if (!std::exchange(_isDirty, false)) return;
    if (!_topTabsList || !_secondaryTabsList || !_contentGridList || !_colourButtonsList) {
        return Log::PostLog(
            ESeverity::Warning,
            "the character editor navigation is not setup properly and cannot properly link the navigation, aborting");
    }
    LinkTopButton();
    LinkGridToTabs();
}

void CharacterEditorNavigationLink::LinkTopButton() const {
    using enum ELinkDirection;
    Control* const button = _contentWindowTopButton->SelfTarget();
    // Many controls may lead to the one button, but the button has a single link each way. So each
    // tab and colour points at it, while it picks the closest of them for itself.
    for (const auto& tab : _topTabsList->CurrentlyLinked()) {
        if (tab) tab->LinkElementsToDirectionTarget(button, Down);
    }
    for (const auto& colour : _colourButtonsList->CurrentlyLinked()) {
        if (colour) colour->LinkElementsToDirectionTarget(button, Up);
    }
    _contentWindowTopButton->LinkItemToClosest(_topTabsList->CurrentlyLinked(), Up);
    _contentWindowTopButton->LinkItemToClosest(_colourButtonsList->CurrentlyLinked(), Down);
}

void CharacterEditorNavigationLink::LinkGridToTabs() const {
    const std::span tiles(_contentGridList->CurrentlyLinked());
    // Taking more from a span than it holds is undefined, hence the minimum: with a width of 4,
    // ten tiles give a top row of 4, and two tiles give a row of 2.
    const std::span topRow = tiles.first(std::min<std::size_t>(tiles.size(), _contentGridList->Width()));
    for (const auto& tab : _secondaryTabsList->CurrentlyLinked()) {
        if (tab) tab->LinkItemToClosest(topRow, ELinkDirection::Down);
    }
    for (const auto& tile : topRow) {
        if (tile) tile->LinkItemToClosest(_secondaryTabsList->CurrentlyLinked(), ELinkDirection::Up);
    }
}

}  // namespace velmora
