#pragma once

#include "core/flow/GameState.h"
#include "ui/ButtonAction.h"

namespace velmora {

/// Changes the game state: into test play, towards publishing, or back to editing.
class ChangePlayMode final : public ButtonAction {
public:
    static void Describe(Fields<ChangePlayMode>& fields);

    void OnPressed() override;

private:
    EGameState _newState = EGameState::Architect;
};

}  // namespace velmora
