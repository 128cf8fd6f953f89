/*
 * Builds a menu from rows of commands, shows it and takes it down again. SetButtons spawns a
 * container for each row and a button for each command, then listens for events that should close
 * the menu. These and the non-repeatable buttons all end in DestroyContextMenu, which undoes the
 * subscriptions before destroying the object.
 */
#include "editor/tools/context/UIContextMenu.h"

#include "core/util/SceneObjectExtension.h"
#include "editor/tools/selection/ArchitectSelector.h"
#include "input/InputManager.h"
#include "play/camera/CameraController.h"
#include "ui/popups/PopUpButton.h"

namespace velmora {

void UIContextMenu::Describe(Fields<UIContextMenu>& fields) {
    fields.Inherit<UIExtendable>()
        .Add("_buttonCollectionPrefab", &UIContextMenu::_buttonCollectionPrefab)
        .Add("_buttonPrefab", &UIContextMenu::_buttonPrefab)
        .Add("_buttonCollectionParent", &UIContextMenu::_buttonCollectionParent);
}

// The rows are taken by value because the routine suspends at each spawn, and a reference could
// outlive the caller's list.
Routine UIContextMenu::SetButtons(std::vector<std::vector<ButtonContextData>> rows) {
    for (const auto& commands : rows) {
        const Ref<SceneObject> row = co_await Spawn(_buttonCollectionPrefab, _buttonCollectionParent);
        for (const ButtonContextData& command : commands) {
            const Ref<SceneObject> button = co_await Spawn(_buttonPrefab, row);
            if (button) Fill(*button->GetComponent<PopUpButton>(), command);
        }
    }
    // Listening starts only after the last button is filled, so these events cannot close a
    // half-built menu.
    ArchitectSelector::OnObjectDeselected.Subscribe(this, &UIContextMenu::DestroyContextMenu);
    InputManager::Instance()->OnUIClicked.Subscribe(this, &UIContextMenu::CloseOnClickElsewhere);
    CameraController::Instance()->OnCameraMove.Subscribe(this, &UIContextMenu::DestroyContextMenu);
    SceneObjectExtension::Enable(&Object());
}

void UIContextMenu::DestroyContextMenu() {
    ArchitectSelector::OnObjectDeselected.Unsubscribe(this);
    InputManager::Instance()->OnUIClicked.Unsubscribe(this);
    CameraController::Instance()->OnCameraMove.Unsubscribe(this);
    SceneObjectExtension::Destroy(&Object());
}

void UIContextMenu::Fill(PopUpButton& button, const ButtonContextData& data) {
    button.SetText(data.DescriptiveText);
    button.SetTooltipText(data.TooltipText);
    if (data.IconAssetReference) button.SetIcon(data.IconAssetReference);
    if (data.Callback) button.LinkCallback(data.Callback);
    // A repeatable command gets no closing callback, which is what keeps the menu open.
    if (!data.Repeatable) button.LinkCallback([this] { DestroyContextMenu(); });
}

void UIContextMenu::CloseOnClickElsewhere() {
    // A click inside the menu is left to its buttons.
    if (!OwnRect().ContainsScreenPoint(InputManager::Instance()->PointerPosition())) DestroyContextMenu();
}

}  // namespace velmora
