/*
 * Runs the select menu buttons that act on the state of a single target: its lights, its container
 * segments or its structure editor. The light and container buttons change the target first and
 * then call Refresh, so that their pair of images shows what the next press will do.
 */
#include "editor/tools/selectmenu/SelectMenuStateButtons.h"

#include "editor/tools/clipboard/ArchitectClipBoard.h"
#include "editor/tools/selection/ArchitectSelector.h"

namespace velmora {

void SelectMenuLightButton::Describe(Fields<SelectMenuLightButton>& fields) {
    fields.Add("_activateImage", &SelectMenuLightButton::_activateImage)
        .Add("_deactivateImage", &SelectMenuLightButton::_deactivateImage);
}

void SelectMenuLightButton::OnPressed() {
    if (_target) _target->ExecuteClick();
    Refresh();
}

void SelectMenuLightButton::Refresh() {
    ShowGroup(_target);
    const bool isLit = _target && _target->IsALightEnabled();
    _activateImage->SetActive(!isLit);
    _deactivateImage->SetActive(isLit);
}

void SelectMenuOpenContainerButton::Describe(Fields<SelectMenuOpenContainerButton>& fields) {
    fields.Add("_openImage", &SelectMenuOpenContainerButton::_openImage)
        .Add("_closeImage", &SelectMenuOpenContainerButton::_closeImage);
}

// Opens one more child per press until IsFullyOpen holds, and then starts closing. A container
// that is also a structure loses just its topmost child, any other closes completely.
void SelectMenuOpenContainerButton::OnPressed() {
    if (!_target) return;
    if (!IsFullyOpen()) {
        _target->OpenNextUnopenedChild();
    } else {
        _target->GetComponent<StructureSub>() ? _target->CloseTopmostChild() : _target->CloseCompletely();
    }
    Refresh();
}

void SelectMenuOpenContainerButton::Refresh() {
    ShowGroup(_target);
    _openImage->SetActive(!IsFullyOpen());
    _closeImage->SetActive(IsFullyOpen());
}

// Judges by the first child's state alone. Without a target the state counts as Invalid, so the
// open image is the one switched on.
bool SelectMenuOpenContainerButton::IsFullyOpen() const {
    const EContainerState state = _target ? _target->GetFirstChildState() : EContainerState::Invalid;
    return state == EContainerState::Open || state == EContainerState::OpenSpecial;
}

void SelectMenuStructureEditorButton::OnPressed() {
    // A second press, while the working copy is pasted or the menu fades away, would make another.
    if (ArchitectClipBoard::IsPasting() || ArchitectSelector::AllSelectedObjects().empty()) return;
    if (_target) _target->OpenInStructureEditor();
}

}  // namespace velmora
