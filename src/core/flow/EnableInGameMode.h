#pragma once

#include "core/flow/GameState.h"
#include "core/toggles/DisableByManager.h"

namespace velmora {

/// Keeps its object on only in some game states.
class EnableInGameMode final : public Component, public IDisableBy {
public:
    static void Describe(Fields<EnableInGameMode>& fields);

private:
    void OnStart() override;
    void Apply();

    OrderedSet<EGameState> _gameModes;
};

}  // namespace velmora
