/*
 * Keeps the usability of the button beside each component in line with the selection, the input
 * mode, the selected character or the open windows. The selection events all lead to one virtual
 * test, which derived types replace while they share the subscriptions.
 */
#include "editor/tools/toolbar/InteractableWhen.h"

#include "characters/skin/SkinSub.h"
#include "editor/tools/selection/ArchitectSelector.h"
#include "editor/tools/toolbar/ToolbarButton.h"
#include "input/InputManager.h"
#include "ui/UIButton.h"
#include "ui/windows/UIWindow.h"

namespace velmora {

bool InteractableWhenSelected::IsAvailable(const Selectable*, Selectable* leaving) const {
    return MembersStaying(leaving) > 0;
}

void InteractableWhenSelected::OnCreate() {
    ArchitectSelector::OnObjectSelected.Subscribe(
        this, [this](const Selectable* selected) { SetInteractionAvailable(selected, nullptr); });
    ArchitectSelector::OnObjectDeselected.Subscribe(
        this, [this](Selectable* leaving) { SetInteractionAvailable(nullptr, leaving); });
    ArchitectSelector::OnAllObjectsDeselected.Subscribe(this, [this] { SetInteractionAvailable(nullptr, nullptr); });
    SetInteractionAvailable(nullptr, nullptr);
}

void InteractableWhenSelected::SetInteractionAvailable(const Selectable* selected, Selectable* leaving) {
    RequireComponent<UIButton>()->SetInteractable(IsAvailable(selected, leaving));
}

// The selection events only prompt this test, and their arguments are ignored. Without an input
// manager the answer is no.
bool InteractableWhenInArchitect::IsAvailable(const Selectable*, Selectable*) const {
    const auto input = InputManager::Instance();
    return input && input->CurrentInputMode() == EInputMode::Architect;
}

bool InteractableWhenSkinSub::IsAvailable(const Selectable* selected, Selectable* leaving) const {
    // With A and B selected and B leaving, one member stays, and the loop below picks A for the
    // test. With nothing leaving, the object just selected is the one tested.
    if (MembersStaying(leaving) != 1) return false;
    // Once one of two has gone, the other is the one that counts.
    for (const Ref<Selectable>& member : ArchitectSelector::AllSelectedObjects()) {
        if (leaving && member != leaving) selected = member;
    }
    return selected && selected->GetComponent<SkinSub>();
}

void InteractableWhenNoOpenWindows::OnCreate() {
    // Gives a restore something valid to put back even before a window has opened.
    _wasInteractable = RequireComponent<UIButton>()->IsInteractable();
    UIWindow::OnFirstWindowOpened.Subscribe(this, &InteractableWhenNoOpenWindows::SetInteractionAvailable);
    UIWindow::OnFinalWindowClosed.Subscribe(this, &InteractableWhenNoOpenWindows::SetInteractionAvailable);
}

void InteractableWhenNoOpenWindows::SetInteractionAvailable(UIWindow* window) {
    auto* button = RequireComponent<UIButton>();
    // No window means restoring the remembered state. With a window the state is only remembered,
    // and the button is not disabled here.
    if (!window) return button->SetInteractable(_wasInteractable);
    _wasInteractable = button->IsInteractable();
}

}  // namespace velmora
