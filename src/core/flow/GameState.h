#pragma once

#include <cstdint>

namespace velmora {

enum class EGameState : std::uint8_t {
    /// A map of the campaign.
    Playmode,
    /// Trying out the map that is being edited.
    ArchitectPlaymode,
    Architect,
    /// The author finds every objective before the map may be published.
    ArchitectValidation,
    OnlinePlayMode,
    MainMenu
};

/// Play has no scene of its own, and uses the editor's.
enum class ESceneType { MainMenu, Gameplay, Architect, Invalid, Empty };

}  // namespace velmora
