/*
 * Keeps the one selected object and passes moves, submits and cancels on to it. Every change of
 * selection runs through `Change`, which tells the old object before the new one, while the
 * callers decide whether focus is shown.
 */
#include "engine/gui/events/GuiSelection.h"

namespace velmora::inline engine {

void GuiSelection::Set(SceneObject* object) {
    // Selecting the same object again, or nothing, leaves the focus display as it was.
    if (object && object != Current()) Get()._isFocusShown = true;
    Get().Change(object);
}

void GuiSelection::SetByPointer(SceneObject* object) {
    Get()._isFocusShown = false;
    Get().Change(object);
}

void GuiSelection::Move(ENavigation direction) {
    Get()._isFocusShown = true;
    Tell(Current(), &ISelectionTarget::OnMove, direction);
}

void GuiSelection::Submit() {
    Tell(Current(), &ISelectionTarget::OnSubmit);
}

void GuiSelection::Cancel() {
    Tell(Current(), &ISelectionTarget::OnCancel);
}

void GuiSelection::DropIfGone() {
    if (_current && (!_current->IsActive() || _current->IsDestroyed())) Change(nullptr);
}

void GuiSelection::Change(SceneObject* object) {
    if (_current == object) return;
    // Numbers this change. If a listener selects another object during change 5, the count becomes
    // 6 and the outer call gives up. `_current` is already null by then, so clearing it again does
    // not count.
    const int change = ++_changeCount;
    Tell(std::exchange(_current, nullptr).Get(), &ISelectionTarget::OnDeselect);
    // A listener that has selected something else meanwhile has the last word.
    if (change != _changeCount) return;
    _current = object;
    if (object && object->IsActive()) Tell(object, &ISelectionTarget::OnSelect);
}

}  // namespace velmora::inline engine
