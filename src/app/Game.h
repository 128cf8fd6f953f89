#pragma once

#include "engine/Engine.h"

namespace velmora {

/// What makes the engine this game.
EngineSettings GameSettings();

/// Starts the game on the running engine. Everything else follows from that scene.
void LoadBootScene();

}  // namespace velmora
