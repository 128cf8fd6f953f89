/*
 * Shows its object only in the listed game modes and tells listeners about each update.
 */
#include "core/flow/EnableInGameMode.h"

#include "core/flow/PlaymodeChanger.h"
#include "core/util/SceneObjectExtension.h"

namespace velmora {

void EnableInGameMode::Describe(Fields<EnableInGameMode>& fields) {
    fields.Add("_gameModes", &EnableInGameMode::_gameModes);
}

void EnableInGameMode::OnStart() {
    PlaymodeChanger::OnChangePlaymode.Subscribe(this, &EnableInGameMode::Apply);
    // The event reports later changes only, so the present mode is applied at once.
    Apply();
}

void EnableInGameMode::Apply() {
    const Ref<PlaymodeChanger> changer = PlaymodeChanger::Instance();
    // Without a `PlaymodeChanger`, the mode counts as the main menu.
    const bool isOn = _gameModes.Contains(changer ? changer->GameMode() : EGameState::MainMenu);
    SceneObjectExtension::SetShown(&Object(), isOn);
    OnEnabledSet.Raise(this, isOn);
}

}  // namespace velmora
