/*
 * Keeps a list of open navigation contexts and derives two things from it: the control to select
 * and whether the virtual cursor is on. Contexts add and remove themselves, and the newest one
 * decides about the cursor. Each frame checks whether a gamepad player has lost the selection, and
 * if so starts a routine that looks for a replacement one frame later. A change of controls either
 * restores the remembered target or clears the selection.
 */
#include "ui/navigation/NavigationHelper.h"

#include "core/util/Log.h"
#include "core/util/RoutineAssistant.h"
#include "engine/gui/controls/TextField.h"
#include "engine/gui/events/GuiSelection.h"
#include "input/InputManager.h"
#include "input/pointer/ControllerVirtualCursor.h"
#include "ui/navigation/ControllerNavigationBase.h"

namespace velmora {
namespace {

bool IsActive(const SceneObject* object) {
    return object && object->IsActive() && !object->IsDestroyed();
}

bool IsPlayerTyping() {
    const SceneObject* const selected = GuiSelection::Current();
    const auto* const field = selected ? selected->GetComponent<TextField>() : nullptr;
    return field && field->IsEditing();
}

}  // namespace

void NavigationHelper::OnCreate() {
    if (_instance) {
        Log::PostLog(ESeverity::Warning, "There are several navigation helpers in the scene!");
        // The first helper keeps its place as the instance; a later one removes itself before it
        // subscribes to anything.
        return DestroyComponent();
    }
    _instance = this;
    if (const auto input = InputManager::Instance())
        input->OnControlsChanged.Subscribe(this, &NavigationHelper::ToggleControllerSelection);
}

void NavigationHelper::Select(SceneObject* target) {
    if (_instance) _instance->SetCurrentSelected(target);
}

void NavigationHelper::Add(ControllerNavigationBase* context) {
    _navigationResolutionOrder.emplace_back(context);
    ApplyVirtualCursor();
}

void NavigationHelper::Remove(ControllerNavigationBase* context) {
    std::erase(_navigationResolutionOrder, context);
    HandleVirtualCursor();
    if (_navigationResolutionOrder.empty()) SetCurrentSelected(nullptr);
}

Ref<ControllerNavigationBase> NavigationHelper::GetLatestNavigationBase() const {
    return _navigationResolutionOrder.empty() ? nullptr : _navigationResolutionOrder.back();
}

void NavigationHelper::SetCurrentSelected(SceneObject* target) {
    // Whatever the controls, the target hears that it was selected: some act on that.
    GuiSelection::Set(nullptr);
    // The selection has just been emptied, so the target arrives as a change even if it was the
    // current one.
    GuiSelection::Set(target);
    GuiSelection::Set(nullptr);
    if (InputManager::IsUsing(EControlScheme::Gamepad)) {
        GuiSelection::Set(target);
    } else if (target) {
        // A null target is not stored, so clearing the selection keeps what was remembered.
        _lastAttemptedSelection = target;
    }
    _resolvingSelection = false;
}

void NavigationHelper::ToggleControllerSelection(EControlScheme newScheme) {
    if (newScheme == EControlScheme::None) return;
    // Switching to the gamepad takes the remembered target and empties the memory, so it is used
    // once. Switching to other controls passes null, which clears the selection.
    const auto remembered = newScheme == EControlScheme::Gamepad ? std::exchange(_lastAttemptedSelection, {}) : nullptr;
    // Changing the selection would take it away from the text field being edited.
    if (!IsPlayerTyping()) SetCurrentSelected(remembered);
}

void NavigationHelper::HandleSelectionLoss() {
    // The flag keeps later frames from starting a second recovery while one is pending.
    if (_resolvingSelection || !InputManager::IsUsing(EControlScheme::Gamepad)) return;
    const auto newest = GetLatestNavigationBase();
    // A context that uses the virtual cursor needs no selected control, so having none there is
    // not a loss.
    if (!newest || newest->VirtualCursorEnabled() || IsActive(GuiSelection::Current())) return;
    _resolvingSelection = true;
    RoutineAssistant::AssistRoutine(RecoverSelection());
}

Routine NavigationHelper::RecoverSelection() {
    co_await NextFrame();
    _resolvingSelection = false;
    // Something else may have selected a control during the wait, and that choice stands.
    if (IsActive(GuiSelection::Current())) co_return;
    if (SceneObject* const replacement = FindReplacement()) SetCurrentSelected(replacement);
}

SceneObject* NavigationHelper::FindReplacement() const {
    // Goes from the newest context to the oldest. Each offers its active default first, then the
    // first control found below it, and an older context is asked only if the newer ones have
    // neither.
    for (auto context = _navigationResolutionOrder.rbegin(); context != _navigationResolutionOrder.rend(); ++context) {
        if (IsActive((*context)->DefaultSelected())) return (*context)->DefaultSelected();
        if (const auto* const first = (*context)->GetComponentBelow<Control>()) return &first->Object();
    }
    return nullptr;
}

void NavigationHelper::HandleVirtualCursor() {
    if (!IsDestroyed()) RoutineAssistant::AssistRoutine(ApplyVirtualCursorLater());
}

Routine NavigationHelper::ApplyVirtualCursorLater() {
    co_await NextFrame();
    // The newest context is looked up after the wait, so contexts that were added or removed in
    // the meantime count.
    ApplyVirtualCursor();
}

void NavigationHelper::ApplyVirtualCursor() const {
    const auto input = InputManager::Instance();
    const auto newest = GetLatestNavigationBase();
    // With no context left, the cursor stays as it was last set.
    if (newest && input && input->VirtualCursor())
        input->VirtualCursor()->SetCursorEnabled(newest->VirtualCursorEnabled());
}

}  // namespace velmora
