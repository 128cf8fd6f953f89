/*
 * Two buttons that put a question in front of leaving, built on a shared two-option pop-up whose
 * left answer confirms. The quit button keeps a click blocker enabled from the moment it asks
 * until the right answer is given. The other one loads a scene, and skips the question when there
 * is no play mode to interrupt.
 */
#include "ui/menu/LeaveButtons.h"

#include "core/flow/LoadAssistant.h"
#include "core/flow/PlaymodeChanger.h"
#include "core/util/RoutineAssistant.h"
#include "core/util/SceneObjectExtension.h"
#include "engine/Engine.h"
#include "ui/windows/UIWindow.h"

namespace velmora {

void QuitGameButton::Describe(Fields<QuitGameButton>& fields) {
    fields.Inherit<CreateTwoOptionPopUpButton>().Add("_clickBlocker", &QuitGameButton::_clickBlocker);
}

void QuitGameButton::CreatePopup() {
    CreateTwoOptionPopUpButton::CreatePopup();
    SceneObjectExtension::Enable(_clickBlocker);
}

void QuitGameButton::OnLeftButtonPressed() {
    Engine::Quit();
}

void QuitGameButton::OnRightButtonPressed() {
    SceneObjectExtension::Disable(_clickBlocker);
}

void MainMenuConfirmation::Describe(Fields<MainMenuConfirmation>& fields) {
    fields.Inherit<CreateTwoOptionPopUpButton>()
        .Add("_sceneType", &MainMenuConfirmation::_sceneType)
        .Add("_popUpTextGamePlay", &MainMenuConfirmation::_popUpTextGamePlay);
}

void MainMenuConfirmation::CreatePopup() {
    if (!PlaymodeChanger::Instance()) {
        LoadAssistant::LoadSceneByType(_sceneType, true);
        return;
    }
    const bool isPlaying =
        PlaymodeChanger::IsIn(EGameState::Playmode) || PlaymodeChanger::IsIn(EGameState::OnlinePlayMode);
    // The two texts trade places only when the mode differs from the one the current text was
    // chosen for, so asking twice while playing does not swap them back.
    if (isPlaying != _popupTextIsSwapped && !_popUpTextGamePlay.IsEmpty()) {
        std::swap(_popUpText, _popUpTextGamePlay);
        _popupTextIsSwapped = isPlaying;
    }
    CreateTwoOptionPopUpButton::CreatePopup();
}

void MainMenuConfirmation::OnLeftButtonPressed() {
    // The routine is static and takes the scene type by value, so it needs nothing from this
    // button while the windows close.
    RoutineAssistant::AssistRoutine(CloseWindowsAndLoad(_sceneType));
}

Routine MainMenuConfirmation::CloseWindowsAndLoad(ESceneType sceneType) {
    co_await UIWindow::BackOutOfAll();
    LoadAssistant::LoadSceneByType(sceneType, true);
}

}  // namespace velmora
