#include "editor/tools/toolbar/InteractableWhen.h"

#include "characters/skin/SkinSub.h"
#include "editor/tools/selection/ArchitectSelector.h"
#include "input/InputManager.h"
#include "ui/UIButton.h"
#include "ui/windows/UIWindow.h"

namespace velmora {

bool InteractableWhenSelected::IsAvailable(const Selectable*) const {
    return !ArchitectSelector::AllSelectedObjects().empty();
}

void InteractableWhenSelected::OnCreate() {
    ArchitectSelector::OnObjectSelected.Subscribe(this, &InteractableWhenSelected::SetInteractionAvailable);
    ArchitectSelector::OnObjectDeselected.Subscribe(this, &InteractableWhenSelected::SetInteractionAvailable);
    ArchitectSelector::OnAllObjectsDeselected.Subscribe(this, &InteractableWhenSelected::SetInteractionAvailable);
    SetInteractionAvailable(nullptr);
}

void InteractableWhenSelected::SetInteractionAvailable(Selectable* selectable) {
    RequireComponent<UIButton>()->SetInteractable(IsAvailable(selectable));
}

bool InteractableWhenInArchitect::IsAvailable(const Selectable*) const {
    const auto input = InputManager::Instance();
    return input && input->CurrentInputMode() == EInputMode::Architect;
}

bool InteractableWhenSkinSub::IsAvailable(const Selectable* selectable) const {
    return ArchitectSelector::AllSelectedObjects().size() == 1 && selectable && selectable->GetComponent<SkinSub>();
}

void InteractableWhenNoOpenWindows::OnCreate() {
    _wasInteractable = RequireComponent<UIButton>()->IsInteractable();
    UIWindow::OnFirstWindowOpened.Subscribe(this, &InteractableWhenNoOpenWindows::SetInteractionAvailable);
    UIWindow::OnFinalWindowClosed.Subscribe(this, &InteractableWhenNoOpenWindows::SetInteractionAvailable);
}

void InteractableWhenNoOpenWindows::SetInteractionAvailable(UIWindow* window) {
    auto* button = RequireComponent<UIButton>();
    if (!window) return button->SetInteractable(_wasInteractable);
    _wasInteractable = button->IsInteractable();
}

}  // namespace velmora
