#pragma once

#include "core/flow/GameState.h"
#include "ui/popups/CreateTwoOptionPopUpButton.h"

namespace velmora {

/// Asks, and quits on the left answer.
class QuitGameButton final : public CreateTwoOptionPopUpButton {
public:
    static void Describe(Fields<QuitGameButton>& fields);

    void CreatePopup() override;
    void OnLeftButtonPressed() override;
    void OnRightButtonPressed() override;

private:
    Ref<SceneObject> _clickBlocker;
};

/// Leaves for another scene. With a map open it asks first, in words that fit playing or building.
class MainMenuConfirmation final : public CreateTwoOptionPopUpButton {
public:
    static void Describe(Fields<MainMenuConfirmation>& fields);

    void CreatePopup() override;
    void OnLeftButtonPressed() override;

private:
    static Routine CloseWindowsAndLoad(ESceneType sceneType);

    ESceneType _sceneType = ESceneType::MainMenu;
    Term _popUpTextGamePlay;
    bool _popupTextIsSwapped = false;
};

}  // namespace velmora
