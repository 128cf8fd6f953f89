/*
 * Runs the character's group of the select menu, in which one leading button decides for itself
 * and two followers. A selection change goes to the leader, which links each follower to its own
 * component of the object and then shows the group if at least one of the three applies. A press
 * opens a window or starts path editing.
 */
#include "editor/tools/selectmenu/SelectMenuCharacterButtons.h"

#include "characters/skin/AttachmentReference.h"
#include "characters/skin/CombinedSkinSlot.h"
#include "editor/panels/animation/AnimationPicker.h"
#include "editor/tools/context/ContextMenu.h"
#include "editor/tools/paths/ArchitectPaths.h"
#include "ui/windows/UIWindow.h"

namespace velmora {

void SelectMenuPathEditorButton::OnPressed() {
    ArchitectPaths::CreatePath(EPathToolMode::Edit);
    OnPathEditorStarted.Raise();
}

void SelectMenuIdleAnimationButton::Describe(Fields<SelectMenuIdleAnimationButton>& fields) {
    fields.Add("_animationPickerWindow", &SelectMenuIdleAnimationButton::_animationPickerWindow);
}

void SelectMenuIdleAnimationButton::OnPressed() {
    // The callback holds its own reference to the character, so a later change of target does not
    // redirect it.
    UIWindow::Open(_animationPickerWindow, true, [character = _target](UIWindow* window) {
        if (auto* picker = window->As<AnimationPicker>(); picker && character) picker->EditIdleOf(*character);
    });
}

void SelectMenuCharacterEditorButton::Describe(Fields<SelectMenuCharacterEditorButton>& fields) {
    fields.Add("_pathEditorButton", &SelectMenuCharacterEditorButton::_pathEditorButton)
        .Add("_idleAnimButton", &SelectMenuCharacterEditorButton::_idleAnimButton);
}

void SelectMenuCharacterEditorButton::OnSelectionChanged(Selectable* selectable) {
    // The base call sets the target and, through the overridden Refresh, switches only this
    // button. An object with a PathSub but no accepted skin thus hides this button and still shows
    // the group.
    SelectMenuButton::OnSelectionChanged(selectable);
    const bool walks = _pathEditorButton->AttemptLink(selectable);
    const bool isAnimated = _idleAnimButton->AttemptLink(selectable);
    ShowGroup(_target || walks || isAnimated);
}

void SelectMenuCharacterEditorButton::OnPressed() {
    UIWindow::Open(ContextMenu::CharacterEditWindowRef());
}

bool SelectMenuCharacterEditorButton::Accepts(const SkinSub& skin) const {
    // The empty check must come first, as front() is undefined on an empty container. Only the
    // first attachment decides.
    return !skin.GetAttachments().empty() &&
           skin.GetAttachments().front().LoadedAttachment->Slot->CanOpenCharacterEditor;
}

}  // namespace velmora
