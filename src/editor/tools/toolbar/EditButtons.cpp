/*
 * Connects the toolbar's editing buttons to the undo history and the clipboard. A press only calls
 * the tracker or the clipboard; whether a button can be pressed is worked out again when their
 * events arrive.
 */
#include "editor/tools/toolbar/EditButtons.h"

#include "editor/tools/clipboard/ArchitectClipBoard.h"
#include "editor/tools/history/ActionTracker.h"

namespace velmora {

void HistoryButton::OnCreate() {
    // All four events matter to both buttons, since one undo can use up the undo steps and open up
    // a redo.
    RefreshOn(ActionTracker::OnActionAdded, ActionTracker::OnActionUndo, ActionTracker::OnActionRedo,
              ActionTracker::OnActionsRemoved);
}

void UndoButton::OnPressed() {
    ActionTracker::Undo();
}

bool UndoButton::IsAvailable() const {
    return ActionTracker::UndoAllowed();
}

void RedoButton::OnPressed() {
    ActionTracker::Redo();
}

bool RedoButton::IsAvailable() const {
    return ActionTracker::RedoAllowed();
}

void CopyButton::OnPressed() {
    ArchitectClipBoard::Copy(true);
}

void CutButton::OnPressed() {
    ArchitectClipBoard::Cut();
}

void DeleteButton::OnPressed() {
    ArchitectClipBoard::Delete(true);
}

void PasteButton::OnPressed() {
    ArchitectClipBoard::Paste(false, true);
}

void PasteButton::OnCreate() {
    RefreshOn(ArchitectClipBoard::OnStoredObjectAdded, ArchitectClipBoard::OnStoredObjectsCleared);
}

// Depends on what the clipboard holds, not on the selection in the map.
bool PasteButton::IsAvailable() const {
    return !ArchitectClipBoard::SelectedObjects().empty();
}

}  // namespace velmora
